#pragma once
// The best run of one story level: the most arenas completed in one run, the perks of the first recorded run
// and the arena-milestone rewards claimed. Both lists are absent until first used.

#include <memory>
#include <optional>
#include <vector>

#include "combat/perks/Perks.h"
#include "meta/Claimedrewards.h"

namespace game {

struct LevelRun {
    int level = 0;
    int arenasCompleted = 0;
    std::optional<std::vector<Perks>> perksUsed;
    std::optional<std::vector<std::shared_ptr<Claimedrewards>>> ClaimedrewardsList;

    JSON_FIELDS(LevelRun, level, arenasCompleted, perksUsed, ClaimedrewardsList);
};

}  // namespace game
