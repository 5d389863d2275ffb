/*
 * Loads the story milestone table after the profile and looks up a level's milestones.
 * OrderedMilestones builds on FindLevel and returns copies, so its callers can keep the rows even
 * if the table is read again.
 */
#include "meta/milestones/LevelRewardsConfig.h"

#include "foundation/config/Configuration.h"
#include "playerdata/ProfileManager.h"

namespace game {

void LevelRewardsConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &LevelRewardsConfig::ReadTable,
                                                 &LevelRewardsConfig::LevelRewardsConfigLoaded));
}

void LevelRewardsConfig::ReadTable() {
    // A missing key reads as an empty table.
    LevelRewardData = ProfileManager::LoadConfigFileRemoteConfig<std::vector<LevelData>>("LevelRewardsConfig")
                          .value_or(std::vector<LevelData>{});
}

// The pointer leads into LevelRewardData and is good only until the table is next read.
const LevelRewardsConfig::LevelData* LevelRewardsConfig::FindLevel(int levelNumber) const {
    for (const auto& level : LevelRewardData)
        if (level.LevelNumber == levelNumber) return &level;
    return nullptr;
}

std::vector<LevelRewardsConfig::RewardGroup> LevelRewardsConfig::OrderedMilestones(int levelNumber) const {
    std::vector<RewardGroup> rows;
    const LevelData* level = FindLevel(levelNumber);
    // An unknown level gives an empty list, the same as a level without milestones.
    if (!level) return rows;
    const RewardGroup* boss = nullptr;
    for (const auto& milestone : level->ArenaMilestones) {
        // The boss milestone is held back until the loop ends: rows for arenas 5, 0 and 10 come
        // out as 5, 10 and 0.
        if (milestone.ArenaReceivedAt == 0)
            boss = &milestone;
        else
            rows.push_back(milestone);
    }
    if (boss) rows.push_back(*boss);
    return rows;
}

}  // namespace game
