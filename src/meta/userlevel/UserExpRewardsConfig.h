#pragma once
// The user-level table holder: the rows of "UserExpDataConfig" in ascending level, and the level that a total of
// user experience reaches.
//
// TODO(#11): reading the table once the profile is loaded, GetExpForLevel, GetLevelUpData, GetRewardsForLevel,
// RewardHandler and the form of GetLevelfromExp that reads the stored experience.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/userlevel/UserExpData.h"

namespace game {

class UserExpRewardsConfig : public Singleton::Only<UserExpRewardsConfig> {
public:
    std::vector<std::shared_ptr<UserExpData>> UserExpDataList;
    bool UserExpDataConfigLoaded = false;

    /// The `Level` of the last row whose `ExpRequired` `exp` reaches, walking in order and stopping at the first
    /// row it does not reach; 0 before the first row.
    int GetLevelfromExp(int exp) const;
};

}  // namespace game
