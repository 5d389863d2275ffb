/*
 * Holds the set of daily levels in use and moves it to and from the player record as text.
 * Start-up only raises the loaded flag; the stored set is read when GetDailyLevelConfigData is
 * called. Replacing the set writes the text and then swaps the shared pointer, so the caller and
 * this object go on sharing one list.
 */
#include "levelruns/daily/DailyLevelConfig.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "foundation/config/Configuration.h"
#include "levelruns/levels/LevelConfig.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

void DailyLevelConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &DailyLevelConfig::MarkLoaded,
                                                 &DailyLevelConfig::DailyLevelconfigLoaded));
}

std::shared_ptr<LevelConfigData> DailyLevelConfig::GetLevelData(int levelNumber) const {
    // LevelConfigs is dereferenced unchecked, so the pointer must never be set to null.
    return LevelConfig::FindLevel(*LevelConfigs, levelNumber == 0 ? 1 : levelNumber);
}

void DailyLevelConfig::ReplaceWithNewGeneratedLevelConfig(std::shared_ptr<Levels> newLevelConfigs) {
    // The text has to be made before the move below, which empties the pointer. Later changes to
    // the shared list are not stored until this method is called again.
    ProfileManager::PlayerPersistence->GeneratedDailyLevelConfig().Set(ToStoredText(*newLevelConfigs), false);
    LevelConfigs = std::move(newLevelConfigs);
}

void DailyLevelConfig::GetDailyLevelConfigData() {
    auto levels = FromStoredText(ProfileManager::PlayerPersistence->GeneratedDailyLevelConfig().Value());
    // Without a readable set, both the current levels and the loaded flag stay as they are.
    if (!levels) return;
    LevelConfigs = std::move(levels);
    DailyLevelconfigLoaded = true;
}

void DailyLevelConfig::GetDailyRewards(const RewardWrapper& rewardGroup) const {
    ItemGivingAndVisualGenerating::GiveItemsToPlayer(rewardGroup);
}

// The tuning form, written compact: absent lists stay absent (the stored form would write them as []).
std::string DailyLevelConfig::ToStoredText(const Levels& levels) {
    return platform::json::Write(platform::json::ToValue(levels, platform::json::Form::Tuning), false);
}

// Null stands for no list at all, whereas the text of an empty list gives a list without levels.
std::shared_ptr<DailyLevelConfig::Levels> DailyLevelConfig::FromStoredText(const std::string& text) {
    if (text.empty()) return nullptr;
    try {
        return std::make_shared<Levels>(platform::json::FromTuning<Levels>(text, "GeneratedDailyLevelConfig"));
    } catch (const std::exception& e) {
        // A damaged stored text counts as none: the day's levels are generated again.
        platform::Log::Error(std::string("The stored GeneratedDailyLevelConfig cannot be read and is ignored: ") +
                             e.what());
        return nullptr;
    }
}

}  // namespace game
