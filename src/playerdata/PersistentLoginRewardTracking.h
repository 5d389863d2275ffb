#pragma once
// The stored login-reward days claimed (key "LoginRewardsTracker"), each day once.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/loginrewards/LoginReward.h"
#include "playerdata/PersistentObject.h"

namespace game {

class PersistentLoginRewardTracking : public PersistentRecord<LoginRewardContainer> {
public:
    explicit PersistentLoginRewardTracking(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Lists the day as claimed; a listed day logs "trying to claim oldreward" and changes nothing. Saves when
    /// asked and added.
    void PlayerClaimLoginReward(int Day, bool save);
    std::optional<std::vector<std::shared_ptr<LoginReward>>>& GetList() { return value_.LoginRewardsList; }
    /// The highest day listed; 0 when there is none.
    int GetLastClaimedLoginReward() const;
};

}  // namespace game
