#pragma once
// A data asset that holds the general tuning values in list form, for editing. The running game reads none of
// it: every value comes from remote configuration (MiscellaneousConfigData).

#include <string>
#include <vector>

#include "foundation/config/ConfigDataAssetBase.h"

namespace game {

class MiscellaneousConfigSO : public ConfigDataAssetBase {
public:
    struct DissolveRewardsList {
        int Tier = 0;
        int UpgradeAmount = 0;
        int GoldAmount = 0;
    };

    std::vector<std::string> TestingPlayFabIDs;
    std::vector<float> BaseHealthDropChance;  // by level
    float BaseHealthDropChanceGeneral = 0;
    float HealthMinForChanceIncrease = 0;
    int MaxHealtDropChanceIncrease = 0;
    float HealthIncreasePercentage = 0;
    bool ChargeEnergy = false;
    int EnergyRefundLevel = 0;
    int EnergyRefundArena = 0;
    float TrapDamagePercentage = 0;
    float DevilMaxHealthReducePercentage = 0;
    std::vector<DissolveRewardsList> DissolveRewards;
    bool AutoAttackOn = false;
    int MaxDailyReviveAds = 0;
    bool EasyMode = false;
    int TalentResetGemCost = 0;
    std::vector<std::string> TalentTierDividerText;
    std::vector<int> TierPointCostTalents;
    std::vector<int> EvolutionPerTier;
    std::vector<float> WeaponDamageIncreasePerTier;
    std::vector<float> ArmourHealthIncreasePerTier;
    std::vector<float> MaxLevelPerTier;
    std::string DiscordLink;
    bool ServerUnderMaintenance = false;
    std::string ApplicationVersion;
    std::string DisabledPerks;
    std::vector<std::string> Tips;
};

}  // namespace game
