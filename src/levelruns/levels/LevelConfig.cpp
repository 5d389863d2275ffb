/*
 * Fills the level tables once the profile is ready and answers lookups in them. OnStart starts
 * Load, which waits, has ReadTables fill the lists and then raises LevelonfigLoaded. GetLevelData
 * and GetLevelDataFromSave test that flag before they search through FindLevel, and GetStageData
 * builds on GetLevelData.
 */
#include "levelruns/levels/LevelConfig.h"

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "platform/core/Log.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/PersistentArenaProgress.h"

namespace game {

void LevelConfig::OnStart() {
    StartRoutine(Load());
}

platform::Routine LevelConfig::Load() {
    platform::Routine wait = Configuration::WaitForProfile();
    co_await std::move(wait);
    ReadTables();
    // Raised only after ReadTables, so a lookup that passes the flag finds the lists filled.
    LevelonfigLoaded = true;
    // A table without levels is a configuration fault; the line then names no level rather than failing.
    HSDebug::Log("<color=orange>LevelConfigs Loaded</color> " +
                 (LevelConfigs.empty() || !LevelConfigs.front() ? std::string() : LevelConfigs.front()->LevelName));
}

void LevelConfig::ReadTables() {
    using Levels = std::vector<std::shared_ptr<LevelConfigData>>;
    // A table that yields no value becomes an empty list; loading still completes, and lookups in
    // it find nothing.
    LevelConfigs = Configuration::LoadSplitTable<std::shared_ptr<LevelConfigData>>("LevelConfig").value_or(Levels{});
    ShortLevelConfigs =
        Configuration::LoadSplitTable<std::shared_ptr<LevelConfigData>>("ShortLevelConfig").value_or(Levels{});
    ShortGameModeRewards = Configuration::LoadSplitTable<DailyRewardGroup>("ShortLevelRewardConfig")
                               .value_or(std::vector<DailyRewardGroup>{});
}

std::shared_ptr<LevelConfigData> LevelConfig::FindLevel(const std::vector<std::shared_ptr<LevelConfigData>>& levels,
                                                        int levelNumber) {
    // Null entries are skipped, and of two levels with the same number the earlier wins.
    for (const auto& level : levels)
        if (level && level->LevelNumber == levelNumber) return level;
    return nullptr;
}

std::shared_ptr<LevelConfigData> LevelConfig::GetLevelData(int levelNumber) const {
    if (!LevelonfigLoaded) {
        platform::Log::Warning("Level Config Not Loaded, Returning Dummy Data");
        return nullptr;
    }
    // Converted here and not in FindLevel: GetStageData(0, 2) reads stage 2 of level 1, while
    // GetLevelDataFromSave looks up the saved number unchanged.
    if (levelNumber == 0) {
        HSDebug::LogWarning("Level Number 0 => Converting to 1");
        levelNumber = 1;
    }
    return FindLevel(LevelConfigs, levelNumber);
}

std::shared_ptr<StageData> LevelConfig::GetStageData(int level, int stage) const {
    if (!LevelonfigLoaded) {
        HSDebug::LogError("Error In Getting StageData");
        return nullptr;
    }
    auto data = GetLevelData(level);
    return data ? data->Stage(stage) : nullptr;
}

std::shared_ptr<LevelConfigData> LevelConfig::GetLevelDataFromSave() const {
    if (!LevelonfigLoaded) {
        HSDebug::LogError("Level Config => Not Loaded");
        return nullptr;
    }
    // SavedLevel can throw, but is reached only once the tables are loaded.
    return FindLevel(LevelConfigs, SavedLevel());
}

int LevelConfig::SavedLevel() {
    if (!ProfileManager::PlayerPersistence) throw std::logic_error("Not initialized.");
    return ProfileManager::PlayerPersistence->SavedArenaProgress().SavedLevel();
}

}  // namespace game
