#pragma once
// One offer of a timed event's token shop: its price in event tokens, whether it may be bought again, and what a
// purchase pays.

#include "economy/rewards/RewardWrapper.h"
#include "platform/json/Fields.h"

namespace game {

struct EventShopReward {
    int ID = 0;
    int tokensCost = 0;
    bool repeatablePurchase = false;
    RewardWrapper Rewards;

    JSON_FIELDS(EventShopReward, ID, tokensCost, repeatablePurchase, Rewards);
};

}  // namespace game
