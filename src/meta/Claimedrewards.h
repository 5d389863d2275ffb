#pragma once
// One claimed arena-milestone reward of a story level or a timed event: the arena count of the milestone.

#include "platform/json/Fields.h"

namespace game {

struct Claimedrewards {
    int areaNumberRewardGained = 0;
    bool claimed = false;

    JSON_FIELDS(Claimedrewards, areaNumberRewardGained, claimed);
};

}  // namespace game
