#pragma once
// The general tuning record, read whole under the remote-configuration key "MiscellaneousConfig": health drops,
// trap and devil damage, dissolve rewards, item growth per tier, talent tier costs, the perk-tier curve, hero XP
// rewards, energy rules, links, the maintenance flag, the lowest app version that may play, loading tips and the
// tester list. Field names are the JSON keys; maps keyed by whole numbers are objects keyed by decimal numbers.
// A missing key leaves every number 0, every flag false, every list absent and every map empty.

#include <optional>
#include <string>
#include <vector>

#include "combat/perks/Perks.h"
#include "foundation/tuning/DissolveRewards.h"
#include "levelruns/levels/StageData.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct MiscellaneousConfigData {
    template <class V>
    using ByNumber = platform::OrderedMap<int, V>;

    std::optional<std::vector<std::string>> TestingPlayFabIDs;  // backend ids of the tester accounts
    ByNumber<float> BaseHealthDropChancePerLevel;               // story levels 1 to 3: chance of a health drop
    float BaseHealthDropChanceGeneral = 0;                      // the same above level 3
    float HealthMinForChanceIncrease = 0;      // share of maximum health below which the drop chance rises
    float TrapDamagePercentage = 0;            // share of maximum health a trap hit takes
    float MaxHealtdropChanceIncrease = 0;      // largest extra drop chance, in thousandths
    float HealthIncreasePercentage = 0;        // share of maximum health an enemy's health pick-up heals
    float HealthIncreasePercentageChest = 0;   // the same for a chest's
    float DevilMaxHealthReducePercentage = 0;  // share of base maximum health the devil's perk costs
    std::optional<std::vector<DissolveRewards>> DissolveRewardsList;
    bool AutoAttackOn = false;                    // carried; the player's own setting is stored in the profile
    ByNumber<float> WeaponDamageIncreasePerTier;  // by item tier: damage per item level
    ByNumber<float> ArmourHealthIncreasePerTier;  // by item tier: health per item level
    ByNumber<float> MaxLevelPerTier;              // by item tier: the highest item level
    std::string Message;
    std::string DiscordLink;
    bool ServerUnderMaintenance = false;
    std::string ApplicationVersion;                // the lowest app version that may play, a decimal ("1.0")
    std::optional<std::vector<std::string>> Tips;  // term keys of the loading-screen tips
    bool ChargeEnergy = false;                     // starting a level costs hero energy
    bool EasyMode = false;                         // the player's difficulty group
    ByNumber<int> EvolutionPerTier;                // by item tier: which evolved look an item shows (0 the base look)
    int MaxDailyReviveAds = 0;
    int EnergyRefundLevel = 0;                    // highest story level on which a defeat refunds its energy
    int EnergyRefundArena = 0;                    // most arenas cleared for which that refund still applies
    ByNumber<int> TierPointCostTalents;           // talent tiers 2 to 6: points needed to open them
    ByNumber<std::string> TalentTierDividerText;  // by tier: {0} the cost, {1} the tier below, {2} the tier
    int TalentResetGemCost = 0;
    std::optional<std::vector<Perks>> DisabledPerks;  // perk kinds never offered
    ByNumber<int> MissionSkipGemCostList;             // by player level: the starting gem price of skipping a mission
    float Mean = 0;                                   // the perk-tier curve: centre,
    float StandardDeviation = 0;                      // spread,
    float Multiplier = 0;                             // height,
    ByNumber<float> xpos;                             // and each tier's position on it,
    ByNumber<float> xPosDeviation;                    // shifting with run progress
    ByNumber<float> ExpPerLevelUpgradeCharacter;      // by hero tier: user XP for a hero level-up
    ByNumber<float> ExpPerPrestige;                   // by hero tier: user XP for a prestige from that tier
    ByNumber<StageData> FirstDayEnemies;              // carried; nothing reads it

    JSON_FIELDS(MiscellaneousConfigData, TestingPlayFabIDs, BaseHealthDropChancePerLevel, BaseHealthDropChanceGeneral,
                HealthMinForChanceIncrease, TrapDamagePercentage, MaxHealtdropChanceIncrease, HealthIncreasePercentage,
                HealthIncreasePercentageChest, DevilMaxHealthReducePercentage, DissolveRewardsList, AutoAttackOn,
                WeaponDamageIncreasePerTier, ArmourHealthIncreasePerTier, MaxLevelPerTier, Message, DiscordLink,
                ServerUnderMaintenance, ApplicationVersion, Tips, ChargeEnergy, EasyMode, EvolutionPerTier,
                MaxDailyReviveAds, EnergyRefundLevel, EnergyRefundArena, TierPointCostTalents, TalentTierDividerText,
                TalentResetGemCost, DisabledPerks, MissionSkipGemCostList, Mean, StandardDeviation, Multiplier, xpos,
                xPosDeviation, ExpPerLevelUpgradeCharacter, ExpPerPrestige, FirstDayEnemies);
};

}  // namespace game
