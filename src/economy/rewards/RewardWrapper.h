#pragma once
// The one reward record of the meta features: missions, challenges, timed events, live-ops messages, story
// milestones and daily levels each carry one. The chest kind and the hidden item belong to whoever claims it;
// the payout pays only coins, gems, event tokens and items.

#include <vector>

#include "economy/chests/ChestTypes.h"
#include "heroes/items/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

/// One item of a reward: `amount` counts for stackable kinds, `Tier` for single items.
struct ItemReward {
    WeaponID WeaponType = WeaponID{};
    int amount = 0;
    int Tier = 0;

    JSON_FIELDS(ItemReward, WeaponType, amount, Tier);
};

struct RewardWrapper {
    int GoldAmount = 0;
    int GemAmount = 0;
    int EventTokensAmount = 0;
    std::vector<ItemReward> itemRewards;
    ChestTypes ChestToTrigger = ChestTypes::none;
    bool UnknownItem = false;
    int UnkownItemTier = 0;

    JSON_FIELDS(RewardWrapper, GoldAmount, GemAmount, EventTokensAmount, itemRewards, ChestToTrigger, UnknownItem,
                UnkownItemTier);
};

}  // namespace game
