/*
 * Loads the login-reward table after the profile and tells which days can be claimed. FindDay
 * searches that table, while IsClaimed and IsClaimable look only at player data, so neither of
 * them tells whether a day has a row.
 */
#include "meta/loginrewards/LoginRewardConfig.h"

#include "foundation/config/Configuration.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

void LoginRewardConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &LoginRewardConfig::ReadTable,
                                                 &LoginRewardConfig::LoginRewardeConfigLoaded));
}

void LoginRewardConfig::ReadTable() {
    // A missing key reads as an empty table.
    LoginRewardConfigList =
        ProfileManager::LoadConfigFileRemoteConfig<std::vector<LoginRewardData>>("LoginRewardConfig")
            .value_or(std::vector<LoginRewardData>{});
}

// The pointer leads into LoginRewardConfigList, so it must not be kept across another ReadTable.
const LoginRewardData* LoginRewardConfig::FindDay(int DayOfLogin) const {
    for (const auto& row : LoginRewardConfigList)
        if (row.DayOfLogin == DayOfLogin) return &row;
    return nullptr;
}

bool LoginRewardConfig::IsClaimed(int DayOfLogin) {
    if (!ProfileManager::PlayerPersistence) return false;
    const auto& list = ProfileManager::PlayerPersistence->LoginRewardsTracker().GetList();
    if (!list) return false;
    for (const auto& record : *list)
        if (record && record->Day == DayOfLogin) return true;
    return false;
}

bool LoginRewardConfig::IsClaimable(int DayOfLogin) {
    // With 5 counted days and a record for day 3, day 4 is claimable, but days 3 and 6 are not.
    return ProfileManager::DaysLoggedIn() >= DayOfLogin && !IsClaimed(DayOfLogin);
}

}  // namespace game
