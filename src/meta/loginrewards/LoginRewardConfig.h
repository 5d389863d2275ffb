#pragma once
// The login-reward table, read once from "LoginRewardConfig" after the profile has loaded, and which of its days
// the player may claim: those the counted login days reach and that hold no claim record, in any order.

#include <vector>

#include "foundation/Singleton.h"
#include "meta/loginrewards/LoginRewardData.h"

namespace game {

class LoginRewardConfig : public Singleton::Only<LoginRewardConfig> {
public:
    std::vector<LoginRewardData> LoginRewardConfigList;
    bool LoginRewardeConfigLoaded = false;

    void OnStart() override;

    /// The first row of that day, in table order, or none.
    const LoginRewardData* FindDay(int DayOfLogin) const;

    /// Whether `DayOfLogin` is reached by the counted days and not yet claimed (needs the stored player data).
    static bool IsClaimable(int DayOfLogin);
    /// Whether the day holds a claim record.
    static bool IsClaimed(int DayOfLogin);

private:
    void ReadTable();
};

}  // namespace game
