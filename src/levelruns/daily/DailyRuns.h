#pragma once
// The player's daily-level progress: the daily levels completed (one run each) and the reward groups of the
// current daily set. Both lists are absent until first used.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/LevelConfigData.h"

namespace game {

struct DailyRun {
    int level = 0;
    bool completed = false;
    bool rewardsClaimed = false;

    JSON_FIELDS(DailyRun, level, completed, rewardsClaimed);
};

struct DailyRuns {
    std::optional<std::vector<std::shared_ptr<DailyRun>>> dailyRuns;
    std::optional<std::vector<std::shared_ptr<DailyRewardGroup>>> dailyRewards;

    JSON_FIELDS(DailyRuns, dailyRuns, dailyRewards);
};

/// The stored wrapper of the daily-level progress.
struct DailyRunsContainer {
    game::DailyRuns DailyRuns;

    JSON_FIELDS(DailyRunsContainer, DailyRuns);
};

/// A stored form of a generated set that the game declares and does not use: the set is kept as a text of its own.
struct GeneratedDailyLevels {
    std::vector<std::shared_ptr<LevelConfigData>> generatedDailyLevelConfigs;
    std::string stringedGeneratedDailyLevelConfigs;
};

struct GeneratedDailyLevelsContainer {
    GeneratedDailyLevels DailyLevels;
};

}  // namespace game
