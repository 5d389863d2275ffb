// The equipped hero's stats and ability, and the lookups of abilities and mission bonuses by hero type.

#include <stdexcept>

#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "levelruns/GameManager.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// Gives the equipped hero's record or throws, so the stat getters built on it need no null checks.
// A missing profile and a missing hero fail with different messages.
std::shared_ptr<PlayerCharacter> Equipped() {
    if (!ProfileManager::PlayerPersistence) throw std::logic_error("CharacterConfig: no stored profile");
    auto hero = ProfileManager::PlayerPersistence->CharacterInventory().GetEquippedCharacter();
    if (!hero) throw std::logic_error("CharacterConfig: no equipped hero");
    return hero;
}

// Without a run there is no try-out level, so screens outside a run get the normal lookups.
bool TestLevel() {
    auto run = GameManager::Instance();
    return run && run->CharacterTestLevel;
}

// Prestige bonuses are optional, so a missing table and a missing tier both count as 0. The tier
// must match exactly: with entries for tiers 2 and 4, a hero at tier 3 gets 0, not the bonus of
// tier 2.
float TierValue(const CharacterConfigData::TierTable& table, int tier) {
    if (!table) return 0;
    auto it = table->find(tier);
    return it == table->end() ? 0.0f : it->second;
}

}  // namespace

// Joins the owned record to its definition by hero type. The getters below take the table from
// here and the level or tier from Equipped.
std::shared_ptr<const CharacterConfigData> CharacterConfig::EquippedDefinition() const {
    auto hero = Equipped();
    auto definition = GetCharacterConfigData(hero->CharacterType);
    if (!definition) throw std::logic_error("CharacterConfig: the equipped hero has no definition");
    return definition;
}

float CharacterConfig::GetCharacterDamage() const {
    return TableAt(EquippedDefinition()->DamageStat, Equipped()->Level, "CharacterConfig DamageStat");
}

float CharacterConfig::GetCharacterHealth() const {
    return TableAt(EquippedDefinition()->HealthStat, Equipped()->Level, "CharacterConfig HealthStat");
}

float CharacterConfig::GetCharacterDamageReductionIncrease() const {
    return TierValue(EquippedDefinition()->DamageReductionTierStat, Equipped()->Tier);
}

float CharacterConfig::GetCharacterCritDamageIncrease() const {
    return TierValue(EquippedDefinition()->CritDamageTierStat, Equipped()->Tier);
}

float CharacterConfig::GetCharacterFireIncrease() const {
    return TierValue(EquippedDefinition()->FireDamageTierStat, Equipped()->Tier);
}

float CharacterConfig::GetCharacterExplosionIncrease() const {
    return TierValue(EquippedDefinition()->ExplosionDamageTierStat, Equipped()->Tier);
}

float CharacterConfig::GetCharacterLightningDamage() const {
    return TierValue(EquippedDefinition()->LightningDamageTierStat, Equipped()->Tier);
}

AbilityTypes CharacterConfig::GetCharacterAbility() const {
    auto hero = Equipped();
    auto definition = EquippedDefinition();
    if (TestLevel()) return TableAt(definition->AbilitiesAtLevel, 1, "CharacterConfig AbilitiesAtLevel");
    // The base hero gains its ability as soon as either its level or its tier passes 1. The Active
    // test stands outside the inner brackets and so applies to every hero.
    if ((hero->CharacterType == CharacterTypes::Brindlecove && hero->Level == 1 && hero->Tier == 1) || !hero->Active)
        return AbilityTypes::Locked;
    // Stays Locked when the hero's tier is below every listed key, for example tier 0 with keys
    // that start at 1.
    AbilityTypes result = AbilityTypes::Locked;
    // There is no early exit, so the last matching entry in table order wins, not the highest key.
    // With keys 1, 3, 5 a hero at tier 4 gets entry 3; were they listed as 3, 1, 5, the same hero
    // would get entry 1.
    for (const auto& [tier, ability] : definition->AbilitiesAtLevel)
        if (tier <= hero->Tier) result = ability;
    return result;
}

std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::GetAbilityConfig(AbilityTypes type) const {
    for (const auto& row : CharacterAbilityConfigs)
        if (row && row->AbilityType == type) return row;
    return nullptr;
}

// Locked is looked up like any other ability, so the table needs a row for it too; without one, a
// hero with a locked ability makes this throw, naming ability 10.
std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::EquippedAbility() const {
    const AbilityTypes type = GetCharacterAbility();
    auto row = GetAbilityConfig(type);
    if (!row)
        throw std::out_of_range("CharacterAbilitiesConfig has no row for ability " +
                                std::to_string(static_cast<int>(type)));
    return row;
}

float CharacterConfig::GetAbilityDamage() const {
    return TableAt(EquippedAbility()->DamageStat, Equipped()->Level, "CharacterAbilitiesConfig DamageStat");
}

float CharacterConfig::GetAbilityDot() const {
    return TableAt(EquippedAbility()->DotStat, Equipped()->Level, "CharacterAbilitiesConfig DotStat");
}

// CoolDown is one number per ability, not keyed by level, so raising the hero does not change it.
float CharacterConfig::GetAbilityCooldown() const {
    return static_cast<float>(EquippedAbility()->CoolDown);
}

float CharacterConfig::GetAbilityDuration() const {
    return EquippedAbility()->TimeDuration;
}

float CharacterConfig::GetAbilityPercentDamageIncrease() const {
    auto run = GameManager::Instance();
    // Tested before the ability is looked up, so outside an active ability this gives 0 without
    // needing a profile, an equipped hero or a table row.
    if (!run || !run->AbilityIsActive) return 0;
    auto row = EquippedAbility();
    switch (row->AbilityType) {
        case AbilityTypes::Invincibility2:
        case AbilityTypes::Rage1:
        case AbilityTypes::Rage2:
            return TableAt(row->PercentDamageIncreaseStat, Equipped()->Level,
                           "CharacterAbilitiesConfig PercentDamageIncreaseStat");
        // Other abilities give no bonus even if their row has a PercentDamageIncreaseStat table.
        default: return 0;
    }
}

std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::GetCharacterAbilityData(CharacterTypes type) const {
    if (TestLevel()) {
        // The requested type is ignored in the try-out level. TestLevel has just found a run, so
        // the instance can be used without a check.
        auto test = GetCharacterConfigData(GameManager::Instance()->TestCharacterType);
        if (!test) return nullptr;
        return GetAbilityConfig(TableAt(test->AbilitiesAtLevel, 1, "CharacterConfig AbilitiesAtLevel"));
    }
    auto definition = GetCharacterConfigData(type);
    if (!definition || definition->AbilitiesAtLevel.empty()) return nullptr;
    // Takes the first entry in document order, whatever its key, so the base ability must be
    // listed first. The empty test above keeps begin() valid. The result is still null when the
    // ability has no row.
    return GetAbilityConfig(definition->AbilitiesAtLevel.begin()->second);
}

std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::GetCharacterAbilityDataAtLevel(CharacterTypes type,
                                                                                              int tier) const {
    auto definition = GetCharacterConfigData(type);
    if (!definition) return nullptr;
    // An unknown hero gives null, but a known hero without this exact tier throws;
    // GetCharacterAbilityDataWithMax is the lookup that accepts gaps.
    return GetAbilityConfig(TableAt(definition->AbilitiesAtLevel, tier, "CharacterConfig AbilitiesAtLevel"));
}

std::shared_ptr<const CharacterAbilityConfig> CharacterConfig::GetCharacterAbilityDataWithMax(CharacterTypes type,
                                                                                              int tier) const {
    auto definition = GetCharacterConfigData(type);
    AbilityTypes choice = AbilityTypes::Locked;
    if (definition) {
        // Walks the tiers upward by key, so document order does not matter here. With abilities at
        // tiers 1 and 4, a tier of 3 picks the one at 1 and a tier of 6 the one at 4. A tier below
        // 1 leaves Locked.
        for (int t = 1; t <= tier; ++t) {
            auto it = definition->AbilitiesAtLevel.find(t);
            if (it != definition->AbilitiesAtLevel.end()) choice = it->second;
        }
    }
    return GetAbilityConfig(choice);
}

CharacterMissionModifiers CharacterConfig::GetCharacterMissionModifier(CharacterTypes type,
                                                                       MissionType missionType) const {
    if (auto definition = GetCharacterConfigData(type)) {
        // The first entry of a mission kind counts; later ones of the same kind are never reached.
        for (const auto& modifier : definition->MissionStats)
            if (modifier.MissionType == missionType) return modifier;
    }
    return CharacterMissionModifiers{};
}

std::vector<int> CharacterConfig::GetUnlockedCharacterDropTables() const {
    std::vector<int> tables;
    // A missing profile gives an empty list here, where the equipped-hero getters throw.
    if (!ProfileManager::PlayerPersistence) return tables;
    auto& heroes = ProfileManager::PlayerPersistence->CharacterInventory();
    for (const auto& definition : CharacterConfigs) {
        if (!definition || definition->CharcterType == CharacterTypes::Brindlecove) continue;
        auto record = heroes.GetItem(definition->CharcterType);
        // Repeats are kept: two unlocked heroes with the same UniqueDropTable add it twice.
        if (record && record->Unlocked) tables.push_back(definition->UniqueDropTable);
    }
    return tables;
}

}  // namespace game
