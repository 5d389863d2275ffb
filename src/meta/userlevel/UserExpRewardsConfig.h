#pragma once
// The user level: the rows of "UserExpDataConfig" in ascending level, the level that a total of user experience
// reaches, what claiming up to a level pays (skipped levels added together) and the payout itself. Missions, the
// main menu, the bars, the guide and the hero screens read the level through GetLevelfromExp.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "meta/userlevel/UserExpData.h"

namespace game {

class UserExpRewardsConfig : public Singleton::Only<UserExpRewardsConfig> {
public:
    static constexpr const char* kKey = "UserExpDataConfig";

    std::vector<std::shared_ptr<UserExpData>> UserExpDataList;
    bool UserExpDataConfigLoaded = false;

    void OnStart() override;

    /// The level of the stored user experience.
    int GetLevelfromExp() const;
    /// The `Level` of the last row whose `ExpRequired` `exp` reaches, walking in order and stopping at the first
    /// row it does not reach; 0 before the first row.
    int GetLevelfromExp(int exp) const;
    /// The `ExpRequired` of the last row whose `Level` is not above `level`; 0 when none.
    int GetExpForLevel(int level) const;
    /// The first row with that level; null when absent.
    std::shared_ptr<UserExpData> GetLevelUpData(int level) const;
    /// What claiming up to `level` pays: the row's own reward when at most one level is unclaimed, otherwise the
    /// rewards of every level after the last claimed one added together. An empty reward for a level without row.
    UserLevelUpRewardWrapper GetRewardsForLevel(int level) const;
    /// Pays a level-up reward: coins and gems with their fly-ins, then the items, each written at once.
    static void RewardHandler(const UserLevelUpRewardWrapper& rewards);

private:
    void ReadTable();
};

}  // namespace game
