#pragma once
// The level tables: the story levels, the templates of the daily levels and the daily reward groups, read once
// after the profile has loaded from "LevelConfig", "ShortLevelConfig" and "ShortLevelRewardConfig" and their
// continuation keys. Lookups before loading are refused with a log line and give none.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/LevelConfigData.h"
#include "platform/scene/Routine.h"

namespace game {

class LevelConfig : public Singleton::Only<LevelConfig> {
public:
    bool LevelonfigLoaded = false;
    std::vector<std::shared_ptr<LevelConfigData>> LevelConfigs;       // story levels, in the order read
    std::vector<std::shared_ptr<LevelConfigData>> ShortLevelConfigs;  // daily-level templates
    std::vector<DailyRewardGroup> ShortGameModeRewards;

    void OnStart() override;

    /// The first story level with that number (0 is looked up as 1); none when no level has it.
    std::shared_ptr<LevelConfigData> GetLevelData(int levelNumber) const;
    /// The stage under that key of GetLevelData(level); none when either is missing.
    std::shared_ptr<StageData> GetStageData(int level, int stage) const;
    /// The story level of the saved unfinished run; throws "Not initialized." before the stored-player-data
    /// service exists.
    std::shared_ptr<LevelConfigData> GetLevelDataFromSave() const;

    /// The first level of `levels` with that number, or none.
    static std::shared_ptr<LevelConfigData> FindLevel(const std::vector<std::shared_ptr<LevelConfigData>>& levels,
                                                      int levelNumber);

private:
    platform::Routine Load();
    void ReadTables();
    static int SavedLevel();
};

}  // namespace game
