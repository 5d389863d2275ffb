#pragma once
// A user level whose level-up reward was claimed, and the stored list of them (absent until the first claim).

#include <memory>
#include <optional>
#include <vector>

#include "platform/json/Fields.h"

namespace game {

struct LevelUpRewards {
    int level = 0;
    bool claimed = false;

    JSON_FIELDS(LevelUpRewards, level, claimed);
};

struct LevelUpRewardsContainer {
    std::optional<std::vector<std::shared_ptr<LevelUpRewards>>> LevelUprewardsList;

    JSON_FIELDS(LevelUpRewardsContainer, LevelUprewardsList);
};

}  // namespace game
