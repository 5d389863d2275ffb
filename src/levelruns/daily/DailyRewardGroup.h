#pragma once
// The reward of one daily level: the daily level number it belongs to and what it pays.

#include "economy/RewardWrapper.h"

namespace game {

struct DailyRewardGroup {
    int LevelReceivedAt = 0;
    RewardWrapper Rewards;

    JSON_FIELDS(DailyRewardGroup, LevelReceivedAt, Rewards);
};

}  // namespace game
