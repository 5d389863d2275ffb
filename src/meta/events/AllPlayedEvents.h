#pragma once
// Every timed event the player has played, one run record each; the list is absent until the first.

#include <memory>
#include <optional>
#include <vector>

#include "meta/events/EventRun.h"

namespace game {

struct AllPlayedEvents {
    std::optional<std::vector<std::shared_ptr<EventRun>>> eventRuns;

    JSON_FIELDS(AllPlayedEvents, eventRuns);
};

}  // namespace game
