#pragma once
// The end reward of one daily level, looked up by the daily level's number (counted from 1). Kept both in the
// daily reward table and inside the stored daily-levels record, with the same field names.

#include "economy/rewards/RewardWrapper.h"
#include "platform/json/Fields.h"

namespace game {

struct DailyRewardGroup {
    int LevelReceivedAt = 0;
    RewardWrapper Rewards;

    JSON_FIELDS(DailyRewardGroup, LevelReceivedAt, Rewards);
};

}  // namespace game
