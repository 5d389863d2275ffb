#pragma once
// Decides which daily levels are offered. At start-up it keeps a stored set of ten or more levels, or replaces a
// smaller one with the story tables' daily list. The generator builds a fresh set from the story levels the player
// has reached, picks its rewards and stores it; a countdown, running once a set has been generated, builds the next
// set when the current one expires at local midnight. A lookup that finds no data stops a generation with an
// exception and stores nothing.

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/Singleton.h"
#include "levelruns/daily/DailyGenerationVariablesConfig.h"
#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/LevelConfigData.h"
#include "levelruns/levels/PresetPropGroups.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Routine.h"

namespace game {

class DailyLevelGeneratorManager : public Singleton::DoNotDestroy<DailyLevelGeneratorManager> {
public:
    enum class DebugOptions {
        PROPS = 1,
        POINT_VALUES = 2,
        EVENTS = 4,
        GENERATION = 8,
        ENEMY = 16,
        ARENA = 32,
        LEVELS = 64,
    };
    using Levels = std::vector<std::shared_ptr<LevelConfigData>>;

    /// Seconds of game time between two looks at the countdown.
    static constexpr float kTickSeconds = 60;

    // Set in the editor: bit flags of DebugOptions.
    int debugOptions = 0;

    platform::Ref<DailyGenerationVariablesConfig> LevelGenerationVariablesConfig;
    platform::DateTime dailyResetDate;
    int maxLevelReached = 1;
    std::shared_ptr<Levels> tempGeneratedDailyLevelConfig = std::make_shared<Levels>();
    bool isTicking = false;

    /// The start-up check: keeps or replaces the stored set; never generates.
    void TryGenerateDailyConfig();
    /// Builds, stores and returns a new daily set, then starts the countdown.
    std::shared_ptr<Levels> GenerateDailyData();

    /// The point values of daily level `levelCount` (0-based) from the reference stage.
    void CalculatePointValues(StageData& newStageData, const StageData& originpoints, int levelCount,
                              bool debugLogs) const;
    /// The fixed final wave (elite or boss) or the fixed waves of the biome's entry; counts are 0-based.
    void BiomeSetEnemyGroups(ArenaData& arena, int arenaCount, int levelCount, Level ThisBiome) const;
    /// The counts and kinds of the progress entry (the biome argument is not used).
    void AllBiomEnemies(ArenaData& arena, Level ThisBiome) const;
    /// The counts of the biome's entry and the kinds of its grouping option `index`.
    void BiomGroupingOption(ArenaData& arena, int index, Level ThisBiome) const;

    void StartGetTimeLeftTicking();
    /// Builds the next set when the current one is due, else shows the time left on the main menu.
    void GetTimeLeft();
    void ResetDailyGeneration();
    /// True once the local time has reached the reset date.
    bool IsDue(platform::DateTime now) const { return now >= dailyResetDate; }

    /// The same calendar date at 00:00:00.
    static platform::DateTime GetDateZeroTime(platform::DateTime date);
    /// The progress number: the stored campaign stage, below the number of story levels.
    static int MaxLevelReached();

    /// Developer export: the set being generated, as indented JSON, to "ConfigFiles/DailyLevelConfig.json" in the
    /// data folder.
    void ConvertToJson() const;

    /// The reward of daily level `levelIndex` (0-based): a boss reward for the last level, else a normal one.
    RewardWrapper LevelReward(int levelIndex, bool last) const;

private:
    bool Logs(std::initializer_list<DebugOptions> any) const;
    /// The tile kind of the biome's boss stage, from the level builder's content groups; throws when the biome has
    /// no group or the group no boss stage.
    PresetPropGroups BossPropGroup(Level biome) const;
    const DailyGenerationVariablesConfig& Tuning() const;
    platform::Routine Tick(int run);

    int tickRun_ = 0;  // the countdown routine that may still run
};

}  // namespace game
