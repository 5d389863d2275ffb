#pragma once
// The timed-event table, read once from "EventsConfig" after the profile has loaded. A run of the event mode
// always plays and records the event with ID 0.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/events/TimedEvent.h"
#include "platform/ui/Image.h"

namespace game {

class EventsConfig : public Singleton::Only<EventsConfig> {
public:
    /// The event whose level the battle loads and whose progress a run records.
    static constexpr int kPlayedEventId = 0;

    std::vector<TimedEvent> events;
    bool EventsConfigLoaded = false;

    void OnStart() override;

    /// The level of the first event, in table order, whose ID is `eventNumber`; none when there is no such
    /// event, and none with a warning before the table is loaded.
    std::shared_ptr<LevelConfigData> GetEventLevelData(int eventNumber) const;

    /// Fetches the picture at the address into the image widget and shows it; a failure is only logged.
    void DownloadImage(std::string MediaUrl, platform::Ref<platform::Image> image);

private:
    void ReadTable();
};

}  // namespace game
