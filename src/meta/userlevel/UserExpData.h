#pragma once
// One row of the user-level table: the level, the total user experience at which it is reached, and its reward.

#include <memory>
#include <optional>
#include <vector>

#include "heroes/items/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

struct UserLevelUpReward {
    WeaponID WeaponType = WeaponID::Weapon5;
    int amount = 0;
    int tier = 0;

    JSON_FIELDS(UserLevelUpReward, WeaponType, amount, tier);
};

struct UserLevelUpRewardWrapper {
    int GoldAmount = 0;
    int GemAmount = 0;
    int EnergyAmount = 0;
    std::optional<std::vector<UserLevelUpReward>> itemRewards = std::vector<UserLevelUpReward>{};

    JSON_FIELDS(UserLevelUpRewardWrapper, GoldAmount, GemAmount, EnergyAmount, itemRewards);
};

struct UserExpData {
    int Level = 0;
    int ExpRequired = 0;
    UserLevelUpRewardWrapper Rewards;

    JSON_FIELDS(UserExpData, Level, ExpRequired, Rewards);
};

}  // namespace game
