#pragma once
// The player's record of one timed event: the most arenas completed in one run, the arena rewards claimed and
// the event-shop rewards bought. Both lists are absent until first used.

#include <memory>
#include <optional>
#include <vector>

#include "meta/Claimedrewards.h"

namespace game {

struct EventRun {
    int eventID = 0;
    int arenasCompleted = 0;
    std::optional<std::vector<std::shared_ptr<Claimedrewards>>> claimedrewardsList;
    std::optional<std::vector<int>> purchasesRewards;

    JSON_FIELDS(EventRun, eventID, arenasCompleted, claimedrewardsList, purchasesRewards);
};

}  // namespace game
