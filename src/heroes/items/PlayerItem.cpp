/*
 * Builds owned copies from definitions and answers who wears them. Those answers come from the
 * per-hero flags in CharacterActive, not from the copy's own Active field, and the questions about
 * the equipped hero first fetch that hero from the published profile.
 */
#include "heroes/items/PlayerItem.h"

#include <algorithm>

#include "platform/core/Guid.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

// Not every field is taken: m_Secondary, the attack, effect and pierce modifiers, EffectDuration
// and the fire, explosion and lightning tables keep Item's defaults. Read those from the
// definition.
PlayerItem::PlayerItem(const Item& source) {
    m_Type = source.m_Type;
    m_SubType = source.m_SubType;
    m_Attribute = source.m_Attribute;
    m_WeaponID = source.m_WeaponID;
    m_Level = source.m_Level;
    m_Tier = source.m_Tier;
    m_UpgradeMaterial = source.m_UpgradeMaterial;
    m_Description = source.m_Description;
    m_Name = source.m_Name;
    // Copies the pointer, not the table, so a change made through the copy would also change the
    // definition.
    ArrowDamageStat = source.ArrowDamageStat;
    DamageStat = source.DamageStat;
    HealthStat = source.HealthStat;
    DamageReductionStat = source.DamageReductionStat;
    ProjectileReductionStat = source.ProjectileReductionStat;
    CritChanceStat = source.CritChanceStat;
    CritDamageStat = source.CritDamageStat;
    DodgeChanceStat = source.DodgeChanceStat;
    ConsumableModifier = source.ConsumableModifier;
    m_ConsumableType = source.m_ConsumableType;
    m_Amount = source.m_Amount;
    ID = platform::NewGuid();
    CharacterActive.emplace();
    for (CharacterTypes type : platform::json::EnumValues<CharacterTypes>()) CharacterActive->emplace_back(false, type);
}

namespace {

std::shared_ptr<PlayerCharacter> EquippedHero() {
    if (!ProfileManager::PlayerPersistence) return nullptr;
    return ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
}

}  // namespace

bool PlayerItem::GetActiveForActiveHero() const {
    auto hero = EquippedHero();
    return hero && GetActiveForSpecificHero(hero->CharacterType);
}

// Without an equipped hero every set flag counts as another hero's, so the answer then equals
// GetActiveForAnyHero.
bool PlayerItem::GetActiveForAnyOtherHeroThenEquipped() const {
    auto hero = EquippedHero();
    if (!CharacterActive) return false;
    return std::any_of(CharacterActive->begin(), CharacterActive->end(), [&](const ActivePerCharacter& entry) {
        return entry.Active && (!hero || entry.Character != hero->CharacterType);
    });
}

// The first flag for the type decides; a later duplicate is ignored here, though the any-hero
// checks would still see it.
bool PlayerItem::GetActiveForSpecificHero(CharacterTypes type) const {
    if (!CharacterActive) return false;
    auto it = std::find_if(CharacterActive->begin(), CharacterActive->end(),
                           [type](const ActivePerCharacter& entry) { return entry.Character == type; });
    return it != CharacterActive->end() && it->Active;
}

bool PlayerItem::GetActiveForAnyHero() const {
    return CharacterActive && std::any_of(CharacterActive->begin(), CharacterActive->end(),
                                          [](const ActivePerCharacter& entry) { return entry.Active; });
}

}  // namespace game
