#pragma once
// One day of the login-reward table: the day number that the counted login days must reach, and what it pays.

#include <vector>

#include "economy/chests/ChestTypes.h"
#include "heroes/items/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

/// One item of a day: upgrade materials count `amount`, any other item is one piece at `tier`.
struct LoginItemReward {
    WeaponID WeaponType = WeaponID{};
    int amount = 0;
    int tier = 0;

    JSON_FIELDS(LoginItemReward, WeaponType, amount, tier);
};

/// A day's reward. EnergyAmount and the question-mark item are shown or carried, never paid.
struct LoginRewardWrapper {
    int GoldAmount = 0;
    int GemAmount = 0;
    int EnergyAmount = 0;
    std::vector<LoginItemReward> itemRewards;
    ChestTypes ChestToTrigger = ChestTypes::none;
    bool UnknownItem = false;
    int UnkownItemTier = 0;

    JSON_FIELDS(LoginRewardWrapper, GoldAmount, GemAmount, EnergyAmount, itemRewards, ChestToTrigger, UnknownItem,
                UnkownItemTier);
};

struct LoginRewardData {
    int DayOfLogin = 0;
    LoginRewardWrapper Rewards;

    JSON_FIELDS(LoginRewardData, DayOfLogin, Rewards);
};

}  // namespace game
