/*
 * Shows one day of the login-reward table and lets the player claim it. Initialize copies the day,
 * derives its state from the claim records and the counted login days, and picks the visuals for
 * its reward. Claim leaves the checks and the payment to the login-reward manager, then changes
 * the row by itself to the claimed look and starts the currency fly-ins from the copied amounts.
 */
#include "meta/loginrewards/screens/LoginRewardVisualObject.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "foundation/icons/IconConfig.h"
#include "meta/loginrewards/LoginRewardConfig.h"
#include "meta/loginrewards/LoginRewardManager.h"
#include "platform/core/Format.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

// Gives an empty reference when no cell was made or the cell holds no icon, so callers test the
// result before using it.
platform::Ref<EquipmentIcon> NewIcon(platform::Ref<platform::Object> parent) {
    auto cell = ItemGivingAndVisualGenerating::NewCell(parent);
    return cell ? cell->GetInChildren<EquipmentIcon>(true) : platform::Ref<EquipmentIcon>{};
}

}  // namespace

void LoginRewardVisualObject::Initialize(const LoginRewardData& data, platform::Ref<LoginRewardMenu> menuRef) {
    ThisData = data;
    menuref = menuRef;
    if (DayTitle) DayTitle->SetValue(platform::Format("Day {0} :", data.DayOfLogin));
    const bool claimed = LoginRewardConfig::IsClaimed(data.DayOfLogin);
    // Claimed and due together give three looks. With 3 counted days, an unclaimed day 3 gets the
    // button and the available background, a claimed day 2 gets the claimed mark, and day 4 gets
    // neither button nor mark.
    const bool due = ProfileManager::DaysLoggedIn() >= data.DayOfLogin;
    Show(ClaimButton, !claimed && due);
    Show(RewardAvailableBg, !claimed && due);
    Show(RewardsNotAvaialableBg, claimed || !due);
    Show(ClaimedObject, claimed);

    // The blocks below run in order and each sets the coin and item groups again, so the last one
    // that applies decides. A day with 100 gold and one item ends up showing the item group, with
    // the coin group off.
    const LoginRewardWrapper& reward = data.Rewards;
    auto icons = IconConfig::Instance();
    if (reward.GoldAmount > 0) {
        Show(CoinHolder, true);
        Show(ItemHolder, false);
        if (CoinIcon && icons) CoinIcon->SetSprite(icons->GoldImage);
        if (GoldAmount) GoldAmount->SetValue(platform::Format("{0}", reward.GoldAmount));
    }
    if (reward.GemAmount > 0) {
        Show(CoinHolder, true);
        Show(ItemHolder, false);
        if (CoinIcon && icons) CoinIcon->SetSprite(icons->GemImage);
        if (GoldAmount) GoldAmount->SetValue(platform::Format("{0}", reward.GemAmount));
    }
    // Without a wired grid, the icons go directly under ItemHolder.
    platform::Ref<platform::Object> grid = ItemGrid ? platform::Ref<platform::Object>(&ItemGrid->Owner()) : ItemHolder;
    if (!reward.itemRewards.empty()) {
        Show(CoinHolder, false);
        Show(ItemHolder, true);
        // Two or more items get smaller cells of 90 by 90; a single one gets 120 by 120.
        if (ItemGrid) ItemGrid->cellSize = reward.itemRewards.size() > 1 ? glm::vec2(90, 90) : glm::vec2(120, 120);
        for (const auto& item : reward.itemRewards) {
            auto icon = NewIcon(grid);
            if (!icon) continue;
            // A material's icon is given its amount, while any other item's icon is given its type
            // alone.
            if (IsUpgradeMaterial(item.WeaponType))
                icon->Initialize(item.WeaponType, item.amount);
            else
                icon->InitializeConfigItemType(item.WeaponType);
        }
    }
    if (reward.UnknownItem) {
        Show(CoinHolder, false);
        Show(ItemHolder, true);
        if (ItemGrid) ItemGrid->cellSize = glm::vec2(120, 120);
        if (auto icon = NewIcon(grid)) icon->InitializeQuestionMarkWithTier(reward.UnkownItemTier);
    }
}

void LoginRewardVisualObject::Claim() {
    // Hidden before the claim runs, so the button is already gone whatever screen change the claim
    // brings.
    Show(ClaimButton, false);
    auto manager = LoginRewardManager::Instance();
    // Copied before the call, so that the fly-ins below do not depend on what the claim does to
    // this row.
    const LoginRewardWrapper reward = ThisData.Rewards;
    // Claim may close this screen (a chest day); the fly-ins start from the coin group all the same.
    const bool paid = manager && manager->Claim(ThisData.DayOfLogin);
    if (!paid) return;
    // The day reads as claimed at once, as the next refresh would show it.
    Show(RewardAvailableBg, false);
    Show(RewardsNotAvaialableBg, true);
    Show(ClaimedObject, true);
    // Only coins and gems have a fly-in; a day that pays just items or a chest plays none.
    if (reward.GoldAmount > 0) CurrencyAnimationManager::Play(reward.GoldAmount, CoinHolder, CurrencyType::GOLD);
    if (reward.GemAmount > 0) CurrencyAnimationManager::Play(reward.GemAmount, CoinHolder, CurrencyType::GEM);
}

void LoginRewardVisualObject::ButtonShrink() {
    // The effect itself belongs to the UI manager; without one the call does nothing.
    if (auto ui = UIManager::Instance()) ui->ButtonShrink(rectTransform);
}

void LoginRewardVisualObject::ButtonExpand() {
    if (auto ui = UIManager::Instance()) ui->ButtonExpand(rectTransform);
}

}  // namespace game
