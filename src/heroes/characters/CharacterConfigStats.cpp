// TODO(#7): the hero-stat lookups that the hero and equipment screens call, until the full set is built.
#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "levelruns/GameManager.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// Gives null without a profile, so the getters below can answer 0 instead of throwing.
std::shared_ptr<PlayerCharacter> Equipped() {
    if (!ProfileManager::PlayerPersistence) return nullptr;
    return ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
}

}  // namespace

float CharacterConfig::GetCharacterDamage() const {
    auto hero = Equipped();
    // A missing hero carries through as a missing definition, so the one test in the return covers
    // both cases. That test also guards the use of hero->Level.
    auto definition = hero ? GetCharacterConfigData(hero->CharacterType) : nullptr;
    // The 0 stands for a missing hero or definition only; a level absent from the table still
    // throws.
    return definition ? TableAt(definition->DamageStat, hero->Level, "DamageStat") : 0;
}

float CharacterConfig::GetCharacterHealth() const {
    auto hero = Equipped();
    auto definition = hero ? GetCharacterConfigData(hero->CharacterType) : nullptr;
    return definition ? TableAt(definition->HealthStat, hero->Level, "HealthStat") : 0;
}

namespace {

// Finds the first row of the ability type in table order; null when there is none, which both
// callers pass on.
std::shared_ptr<const CharacterAbilityConfig> AbilityOf(const CharacterConfig& table, AbilityTypes type) {
    for (const auto& row : table.CharacterAbilityConfigs)
        if (row->AbilityType == type) return row;
    return nullptr;
}

}  // namespace

std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::GetCharacterAbilityDataAtLevel(CharacterTypes type,
                                                                                              int tier) const {
    auto definition = GetCharacterConfigData(type);
    if (!definition) return nullptr;
    return AbilityOf(*this, TableAt(definition->AbilitiesAtLevel, tier, "AbilitiesAtLevel"));
}

std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::GetCharacterAbilityDataWithMax(CharacterTypes type,
                                                                                              int tier) const {
    auto definition = GetCharacterConfigData(type);
    AbilityTypes chosen = AbilityTypes::Locked;
    // An unknown hero skips the search and ends with the Locked row, as does a tier below 1. Gaps
    // keep the last ability found: with tiers 1 and 3 listed, a tier of 2 gives the ability of
    // tier 1.
    if (definition)
        for (int key = 1; key <= tier; ++key)
            if (auto found = definition->AbilitiesAtLevel.find(key); found != definition->AbilitiesAtLevel.end())
                chosen = found->second;
    return AbilityOf(*this, chosen);
}

}  // namespace game
