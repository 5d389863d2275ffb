#pragma once
// The daily levels in use, kept in the player record "GeneratedDailyLevelConfig" as a compact JSON list of level
// records. Which set is in use is decided by the daily generator at start-up. The stored text keeps an absent
// enemy or preset list apart from an empty one, since the level builder reads them differently.

#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "foundation/Singleton.h"
#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/LevelConfigData.h"
#include "platform/scene/Routine.h"

namespace game {

class DailyLevelConfig : public Singleton::DoNotDestroy<DailyLevelConfig> {
public:
    using Levels = std::vector<std::shared_ptr<LevelConfigData>>;

    static constexpr const char* CONFIG_FILE_NAME = "DailyLevelConfig";

    bool DailyLevelconfigLoaded = false;  // the profile has loaded, or a stored set has been read
    /// Level n at position n - 1 by convention. Shared with the generator while it builds a set.
    std::shared_ptr<Levels> LevelConfigs = std::make_shared<Levels>();
    /// Not used: the reward groups of the set are kept with the daily progress.
    std::vector<DailyRewardGroup> rewardGroups;

    void OnStart() override;

    /// The first daily level with that number (0 is looked up as 1); none when no level has it.
    std::shared_ptr<LevelConfigData> GetLevelData(int levelNumber) const;
    const std::shared_ptr<Levels>& GetAllDailyLevelDatas() const { return LevelConfigs; }
    /// Stores the set under "GeneratedDailyLevelConfig" (written to the backend when changed) and puts it in use.
    void ReplaceWithNewGeneratedLevelConfig(std::shared_ptr<Levels> newLevelConfigs);
    /// Reads the stored set into LevelConfigs; an empty stored text reads as no list.
    void GetDailyLevelConfigData();
    /// Pays a daily level's reward into the profile.
    void GetDailyRewards(const RewardWrapper& rewardGroup) const;

    /// The stored text of a set, and back; an empty text is no list.
    static std::string ToStoredText(const Levels& levels);
    static std::shared_ptr<Levels> FromStoredText(const std::string& text);

private:
    void MarkLoaded() {}
};

}  // namespace game
