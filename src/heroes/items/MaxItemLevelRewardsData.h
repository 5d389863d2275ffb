#pragma once
// What bringing an item to its tier's highest level earns, by item tier: user XP once, and a stat bonus (a
// fraction) that the item keeps while it stays there.

#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct MaxItemLevelRewardsData {
    platform::OrderedMap<int, int> XpFromMaxingTier;
    platform::OrderedMap<int, float> BonusStatsFromMaxingTier;

    JSON_FIELDS(MaxItemLevelRewardsData, XpFromMaxingTier, BonusStatsFromMaxingTier);
};

}  // namespace game
