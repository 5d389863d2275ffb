#pragma once
// The hero tables: definitions, abilities, and the level-up and prestige prices, read from the tuning and kept for
// the life of the app. Definitions and abilities are shared with every screen and lookup and never change once
// read. Start-up calls LoadCharacterConfig and builds the hero records right after it, so the tables are complete
// when the call returns.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "heroes/characters/AbilityTypes.h"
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

    // The equipped hero's values. Level lookups throw when the table lacks the hero's level; tier lookups give 0
    // when the definition has no such table or no entry for the hero's tier.
    float GetCharacterDamage() const;
    float GetCharacterHealth() const;
    float GetCharacterDamageReductionIncrease() const;
    float GetCharacterCritDamageIncrease() const;
    float GetCharacterFireIncrease() const;
    float GetCharacterExplosionIncrease() const;
    float GetCharacterLightningDamage() const;

    /// The equipped hero's ability: in the try-out level the try-out hero's tier-1 ability; `Locked` for the base
    /// hero at level 1 and tier 1 and for a record that is not active; otherwise the last entry of
    /// AbilitiesAtLevel, in table order, whose tier the hero has reached.
    AbilityTypes GetCharacterAbility() const;
    // The equipped ability's values at the hero's level; a missing row or level throws.
    float GetAbilityDamage() const;
    float GetAbilityDot() const;
    float GetAbilityCooldown() const;
    float GetAbilityDuration() const;
    /// While the run's ability is active: the level's bonus for Invincibility2, Rage1 and Rage2; otherwise 0.
    float GetAbilityPercentDamageIncrease() const;

    /// The row of the first ability a hero lists, its base ability (the try-out hero's tier-1 ability in the
    /// try-out level).
    std::shared_ptr<const CharacterAbilityConfig> GetCharacterAbilityData(CharacterTypes type) const;
    /// The row of AbilitiesAtLevel[tier]; a missing tier throws.
    std::shared_ptr<const CharacterAbilityConfig> GetCharacterAbilityDataAtLevel(CharacterTypes type, int tier) const;
    /// The row of the highest tier from 1 to `tier` that the hero lists; the `Locked` row when none.
    std::shared_ptr<const CharacterAbilityConfig> GetCharacterAbilityDataWithMax(CharacterTypes type, int tier) const;
    /// The first row of the ability type; none when the table lacks it.
    std::shared_ptr<const CharacterAbilityConfig> GetAbilityConfig(AbilityTypes type) const;

    /// The hero's bonus for a mission kind; a zero record when the hero lists none.
    CharacterMissionModifiers GetCharacterMissionModifier(CharacterTypes type, MissionType missionType) const;
    /// The own drop tables of the unlocked heroes other than the base hero, in definition order.
    std::vector<int> GetUnlockedCharacterDropTables() const;

private:
    platform::Routine LoadTables();
    std::shared_ptr<const CharacterConfigData> EquippedDefinition() const;
    std::shared_ptr<const CharacterAbilityConfig> EquippedAbility() const;
};

}  // namespace game
