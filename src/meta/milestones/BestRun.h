#pragma once
// The best runs of the story levels, at most one per level; the list is absent until the first.

#include <memory>
#include <optional>
#include <vector>

#include "meta/milestones/LevelRun.h"

namespace game {

struct BestRun {
    std::optional<std::vector<std::shared_ptr<LevelRun>>> levelRuns;

    JSON_FIELDS(BestRun, levelRuns);
};

/// The stored wrapper of the best runs.
struct BestRunsContainer {
    game::BestRun BestRun;

    JSON_FIELDS(BestRunsContainer, BestRun);
};

}  // namespace game
