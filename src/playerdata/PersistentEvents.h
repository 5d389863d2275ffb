#pragma once
// The stored list of timed events completed (key "Events"), each listed once.

#include <string>
#include <vector>

#include "meta/events/EventId.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct EventProgressDto {
    std::vector<EventId> completedEvents;

    JSON_FIELDS(EventProgressDto, completedEvents);
};

class PersistentEvents : public PersistentRecord<EventProgressDto> {
public:
    explicit PersistentEvents(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Lists the event unless it is listed; saves either way.
    void CompleteEvent(EventId id);
    bool EventCompleted(EventId id) const;
    std::vector<EventId>& CompletedEvents() { return value_.completedEvents; }
};

}  // namespace game
