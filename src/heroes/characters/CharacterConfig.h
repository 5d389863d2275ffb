#pragma once
// The hero tables: definitions, abilities, and the level-up and prestige prices, read from the tuning and kept for
// the life of the app. Definitions and abilities are shared with every screen and lookup and never change once
// read. Start-up calls LoadCharacterConfig and builds the hero records right after it, so the tables are complete
// when the call returns.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "heroes/characters/CharacterAbilityConfig.h"
#include "heroes/characters/CharacterConfigData.h"
#include "heroes/items/UpgradeCost.h"
#include "platform/core/OrderedMap.h"
#include "platform/scene/Routine.h"

namespace game {

class CharacterConfig : public Singleton::Only<CharacterConfig> {
public:
    /// False until the four tables are read; the energy system and equipping poll it.
    bool CharacterConfigLoaded = false;
    std::vector<std::shared_ptr<CharacterConfigData>> CharacterConfigs;            // in document order
    std::vector<std::shared_ptr<CharacterAbilityConfig>> CharacterAbilityConfigs;  // in document order
    platform::OrderedMap<int, UpgradeCost> CharacterUpgadeCosts;                   // by the level being left
    platform::OrderedMap<int, UpgradeCost> CharacterUpgadeCostsTier;               // by the tier being left

    /// Reads "CharacterConfig", "CharacterAbilitiesConfig", "CharacterUpgradeCostConfig" and
    /// "CharacterUpgradeCostTierConfig" before it returns, replacing the tables, and sets CharacterConfigLoaded.
    /// A key without a value leaves its table empty.
    void LoadCharacterConfig();

    /// The first definition of the hero type; none when there is none.
    std::shared_ptr<const CharacterConfigData> GetCharacterConfigData(CharacterTypes type) const;

    // Prices of raising a hero from `level` (or prestiging from `tier`); a missing entry throws.
    int GetCharacterGoldCost(int level) const;
    int GetCharacterScrollCost(int level) const;
    int GetCharacterGoldCostTier(int tier) const;
    int GetCharacterScrollCostTier(int tier) const;

    // TODO(#7): declared for the hero and equipment screens; the full set follows below.
    /// The equipped hero's base damage and health: its definition's table at the hero's level.
    float GetCharacterDamage() const;
    float GetCharacterHealth() const;
    /// The ability that the hero's `AbilitiesAtLevel` names under `tier`; the key must exist.
    std::shared_ptr<const CharacterAbilityConfig> GetCharacterAbilityDataAtLevel(CharacterTypes type, int tier) const;
    /// The ability under the highest key from 1 to `tier` that `AbilitiesAtLevel` holds; `Locked` when none.
    std::shared_ptr<const CharacterAbilityConfig> GetCharacterAbilityDataWithMax(CharacterTypes type, int tier) const;
    // TODO(#7): the equipped hero's stats and ability (GetCharacterHealth, GetCharacterDamage,
    // GetCharacterCritDamageIncrease, GetCharacterDamageReductionIncrease, GetCharacterAbility, GetAbilityDamage,
    // GetAbilityDot, GetAbilityCooldown, GetAbilityDuration, GetAbilityPercentDamageIncrease) and the mission bonus.

private:
    platform::Routine LoadTables();
};

}  // namespace game
