#pragma once
// A login-reward day that was claimed, and the stored list of them (absent until the first claim).

#include <memory>
#include <optional>
#include <vector>

#include "platform/json/Fields.h"

namespace game {

struct LoginReward {
    int Day = 0;
    bool claimed = false;

    JSON_FIELDS(LoginReward, Day, claimed);
};

struct LoginRewardContainer {
    std::optional<std::vector<std::shared_ptr<LoginReward>>> LoginRewardsList;

    JSON_FIELDS(LoginRewardContainer, LoginRewardsList);
};

}  // namespace game
