/*
 * Fills the hero tables in one pass and answers definition and price lookups from them.
 * LoadCharacterConfig starts LoadTables, which replaces all four tables and then raises the loaded
 * flag that other systems poll. Lookups made before that see empty tables.
 */
#include "heroes/characters/CharacterConfig.h"

#include "foundation/tuning/TunedLimits.h"
#include "heroes/TableLookup.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {
// Turns a failed read into an empty table, so the members never keep rows of an earlier load.
template <class T>
T ValueOrEmpty(std::optional<T> read) {
    return read ? std::move(*read) : T{};
}
}  // namespace

void CharacterConfig::LoadCharacterConfig() {
    StartRoutine(LoadTables());
}

platform::Routine CharacterConfig::LoadTables() {
    using Costs = platform::OrderedMap<int, UpgradeCost>;
    CharacterConfigs =
        ValueOrEmpty(ProfileManager::LoadConfigFileRemoteConfig<std::vector<std::shared_ptr<CharacterConfigData>>>(
            "CharacterConfig"));
    CharacterAbilityConfigs =
        ValueOrEmpty(ProfileManager::LoadConfigFileRemoteConfig<std::vector<std::shared_ptr<CharacterAbilityConfig>>>(
            "CharacterAbilitiesConfig"));
    Costs levels = ValueOrEmpty(ProfileManager::LoadConfigFileRemoteConfig<Costs>("CharacterUpgradeCostConfig"));
    Costs tiers = ValueOrEmpty(ProfileManager::LoadConfigFileRemoteConfig<Costs>("CharacterUpgradeCostTierConfig"));
    // Both price tables are checked while still local, so a check that throws leaves the stored
    // prices and the flag untouched.
    CheckUpgradeCosts(levels, "CharacterUpgradeCostConfig");
    CheckUpgradeCosts(tiers, "CharacterUpgradeCostTierConfig");
    CharacterUpgadeCosts = std::move(levels);
    CharacterUpgadeCostsTier = std::move(tiers);
    CharacterConfigLoaded = true;
    // The only suspension comes after all the work. Start-up builds the hero records right after
    // the call, so an earlier wait would show it unfinished tables.
    co_await platform::NextFrame();
}

std::shared_ptr<const CharacterConfigData> CharacterConfig::GetCharacterConfigData(CharacterTypes type) const {
    for (const auto& definition : CharacterConfigs)
        if (definition && definition->CharcterType == type) return definition;
    return nullptr;
}

// The key is the level being left: going from 3 to 4 costs entry 3.
int CharacterConfig::GetCharacterGoldCost(int level) const {
    return TableAt(CharacterUpgadeCosts, level, "CharacterUpgradeCostConfig").GoldCost;
}

int CharacterConfig::GetCharacterScrollCost(int level) const {
    return TableAt(CharacterUpgadeCosts, level, "CharacterUpgradeCostConfig").ScrollCost;
}

int CharacterConfig::GetCharacterGoldCostTier(int tier) const {
    return TableAt(CharacterUpgadeCostsTier, tier, "CharacterUpgradeCostTierConfig").GoldCost;
}

int CharacterConfig::GetCharacterScrollCostTier(int tier) const {
    return TableAt(CharacterUpgadeCostsTier, tier, "CharacterUpgradeCostTierConfig").ScrollCost;
}

}  // namespace game
