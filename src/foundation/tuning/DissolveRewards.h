#pragma once
// What dissolving an item of one tier grants: units of the item's own upgrade material and gold.

#include "platform/json/Fields.h"

namespace game {

struct DissolveRewards {
    int Tier = 0;
    int UpgradeAmount = 0;
    int GoldAmount = 0;
    JSON_FIELDS(DissolveRewards, Tier, UpgradeAmount, GoldAmount);
    bool operator==(const DissolveRewards&) const = default;
};

}  // namespace game
