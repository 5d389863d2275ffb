/*
 * Loads the timed-event table and serves it to the event screens. OnStart hands ReadTable and the
 * EventsConfigLoaded flag to the shared loader, and the screens wait on that flag before they
 * touch the events.
 */
#include "meta/events/EventsConfig.h"

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "meta/PictureDownload.h"
#include "playerdata/ProfileManager.h"

namespace game {

void EventsConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &EventsConfig::ReadTable, &EventsConfig::EventsConfigLoaded));
}

void EventsConfig::ReadTable() {
    // A missing key reads as no events.
    events = ProfileManager::LoadConfigFileRemoteConfig<std::vector<TimedEvent>>("EventsConfig")
                 .value_or(std::vector<TimedEvent>{});
}

void EventsConfig::DownloadImage(std::string MediaUrl, platform::Ref<platform::Image> image) {
    StartRoutine(DownloadPicture(std::move(MediaUrl), image));
}

// Matches by ID, not by position. Null comes back before loading, for an unknown ID and for an
// event without a levelConfig, so callers must test it.
std::shared_ptr<LevelConfigData> EventsConfig::GetEventLevelData(int eventNumber) const {
    if (!EventsConfigLoaded) {
        HSDebug::LogWarning("Events Config Not Loaded, Returning Dummy Data");
        return nullptr;
    }
    for (const auto& event : events)
        if (event.ID == eventNumber) return event.levelConfig;
    return nullptr;
}

}  // namespace game
