/*
 * Turns a login-reward day into stored claim, payment and analytics, in that order. Claim first
 * makes every check that can refuse the day, then records it, and only then hands out coins, gems
 * and items through the profile manager. A chest comes last, because it changes which screen is
 * showing.
 */
#include "meta/loginrewards/LoginRewardManager.h"

#include <string>

#include "analytics/AnalyticsManager.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/items/ItemConfig.h"
#include "meta/loginrewards/LoginRewardConfig.h"
#include "platform/core/DateTime.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

bool LoginRewardManager::Claim(int DayOfLogin) {
    auto config = LoginRewardConfig::Instance();
    const LoginRewardData* row = config ? config->FindDay(DayOfLogin) : nullptr;
    if (!row || !ProfileManager::PlayerPersistence) {
        HSDebug::LogWarning("No login reward for day " + std::to_string(DayOfLogin));
        return false;
    }
    // Refused before anything is recorded, so that a day is never stored as claimed without being paid, nor
    // paid twice.
    if (ProfileManager::DaysLoggedIn() < row->DayOfLogin) return false;
    if (LoginRewardConfig::IsClaimed(DayOfLogin)) {
        HSDebug::Log("trying to claim oldreward");
        return false;
    }
    const LoginRewardWrapper reward = row->Rewards;  // the table may be read again while paying
    IPlayerPersistence& stored = *ProfileManager::PlayerPersistence;
    // Stored ahead of the payments, so that a second call for the same day stops at the claimed
    // check above.
    stored.LoginRewardsTracker().PlayerClaimLoginReward(DayOfLogin, true);

    ProfileManager::SetClaimLoginReward(DayOfLogin);
    AnalyticsManager::ClaimLoginRewardEvent(DayOfLogin, ProfileManager::m_CampaignStage());
    stored.LoginRewardClaimedTime().SetValue(platform::DateTime::Now().ToString(ProfileManager::DeviceDateTimePattern));

    // Amounts of zero are skipped: a day with 100 gold and no gems adds coins only and sends no
    // gem event.
    if (reward.GoldAmount > 0) ProfileManager::AddCoins(reward.GoldAmount, true);
    if (reward.GemAmount > 0) {
        ProfileManager::AddGems(reward.GemAmount, true);
        AnalyticsManager::GemPurchase(static_cast<float>(reward.GemAmount), "LoginReward",
                                      "Day " + std::to_string(DayOfLogin), "GEM");
    }
    for (const auto& item : reward.itemRewards) {
        // Materials are added by amount and ignore the tier; any other item is added once at its
        // tier, whatever its amount says.
        if (IsUpgradeMaterial(item.WeaponType))
            ProfileManager::AddUpgradeMaterialToInventory(item.WeaponType, item.amount, true, "LoginReward");
        else
            ProfileManager::AddWeaponToInventory(ItemConfig::GetConfigItem(item.WeaponType), true, item.tier,
                                                 "LoginReward");
    }
    // Only the chest's type is passed on, to the reveal screen. The menu is closed before the
    // reveal opens, so the caller's own screen may be gone when Claim returns.
    if (reward.ChestToTrigger != ChestTypes::none) {
        ProfileManager::HasSeenLogiinRewardScreen = true;
        if (auto ui = UIManager::Instance()) {
            ui->DisableLoginRewardMenu(false);
            ui->EnableNewChestScreen(reward.ChestToTrigger, false);
        }
    }
    return true;
}

}  // namespace game
