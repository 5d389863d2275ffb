#pragma once
// Pays a claimed login-reward day: coins, gems, items, and a chest that opens in the chest reveal screen. It
// holds no state; the claims are stored player data.

#include "foundation/Singleton.h"

namespace game {

class LoginRewardManager : public Singleton::Only<LoginRewardManager> {
public:
    /// Records and pays the day, stamps the claim time and "DailyRewardsClaimed", then, for a day with a chest,
    /// closes the login-reward screen and opens the reveal. A day without a table row, one that the counted days
    /// do not reach yet, or one already claimed records and pays nothing. Returns whether it paid.
    bool Claim(int DayOfLogin);
};

}  // namespace game
