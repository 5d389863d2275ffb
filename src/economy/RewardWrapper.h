#pragma once
// The one reward record of the meta features: coins, gems, event tokens, items, a chest to open and a hidden
// item of a tier. Mission, challenge, event, live-ops, milestone and daily-level tables carry one.
//
// TODO(#9): the payout and the reward icons (`ItemGivingAndVisualGenerating`).

#include <memory>
#include <optional>
#include <vector>

#include "economy/ItemReward.h"
#include "economy/chests/ChestTypes.h"

namespace game {

struct RewardWrapper {
    int GoldAmount = 0;
    int GemAmount = 0;
    int EventTokensAmount = 0;
    std::optional<std::vector<std::shared_ptr<ItemReward>>> itemRewards = std::vector<std::shared_ptr<ItemReward>>{};
    ChestTypes ChestToTrigger = ChestTypes::none;
    bool UnknownItem = false;
    int UnkownItemTier = 0;

    JSON_FIELDS(RewardWrapper, GoldAmount, GemAmount, EventTokensAmount, itemRewards, ChestToTrigger, UnknownItem,
                UnkownItemTier);
};

}  // namespace game
