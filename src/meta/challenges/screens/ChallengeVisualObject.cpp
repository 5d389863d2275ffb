/*
 * Fills one row from a definition and its stored progress, and handles the press on its claim
 * button. Initialize must come first, as it sets the definition and the daily flag that Claim
 * passes to ChallengeManager. The manager does the marking and paying; the row then only updates
 * its own texts, the menu's badge and the currency animation. Widgets are optional: each one is
 * tested before use, so a row without some of them still works.
 */
#include "meta/challenges/screens/ChallengeVisualObject.h"

#include <stdexcept>

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "foundation/icons/IconConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeMenu.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"
#include "shell/currency/CurrencyAnimationManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

namespace {

// Returns an empty reference when no cell could be made or the cell holds no icon, so callers must
// test the result.
platform::Ref<EquipmentIcon> NewIcon(platform::Ref<platform::Object> parent) {
    auto cell = ItemGivingAndVisualGenerating::NewCell(parent);
    return cell ? cell->GetInChildren<EquipmentIcon>(true) : platform::Ref<EquipmentIcon>{};
}

}  // namespace

// `data` must not be null, since it is read without a test; ChallengeMenu passes only definitions
// that exist. The widgets are only switched forward here: nothing hides the claim button or
// restores the bar's sprite. A row is therefore meant to be filled once, on a fresh copy of the
// template.
void ChallengeVisualObject::Initialize(std::shared_ptr<ChallengeData> data, bool isDaily) {
    tempData = std::move(data);
    IsDaily = isDaily;
    PlayerChallengeData = nullptr;
    if (ProfileManager::PlayerPersistence) {
        // The accessors may throw when there are no lists yet. PlayerChallengeData then stays null
        // and the row shows progress 0.
        try {
            auto& list = isDaily ? ProfileManager::PlayerPersistence->DailyChallenges()
                                 : ProfileManager::PlayerPersistence->Challenges();
            PlayerChallengeData = list.GetChallenge(tempData->ChallengeID);
        } catch (const std::logic_error&) {
        }
    }
    const int progress = PlayerChallengeData ? PlayerChallengeData->Progress() : 0;
    const int target = tempData->target;
    if (ClaimedText) ClaimedText->SetValue(platform::Format("{0} / {1}", progress, target));
    // The cast makes this a float division: 3 of 10 fills 0.3, where integers would give 0. A
    // target of 0 or less leaves the bar empty instead of dividing by it.
    if (ProgressSlider) ProgressSlider->SetFillAmount(target > 0 ? static_cast<float>(progress) / target : 0);
    if (ChallengeTitle) ChallengeTitle->SetValue(platform::Term(tempData->Name));
    // The count written above is replaced once the challenge is complete, and the button appears
    // only while the reward is unclaimed.
    if (PlayerChallengeData && PlayerChallengeData->IsCompleted()) {
        if (SliderImage) SliderImage->SetSprite(GreenSliderBar);
        if (PlayerChallengeData->Claimed) {
            if (ClaimedText) ClaimedText->SetValue(platform::Term("CLAIMED_BUTTON"));
        } else {
            if (ClaimedText) ClaimedText->SetValue(platform::Term("COMPLETE_TXT"));
            if (ClaimButton) ClaimButton->SetActive(true);
        }
    }
    // The blocks below run in order and the later ones win, because they share the same holders. A
    // reward of 100 gold and 5 gems shows 5 with the gem icon, and any item hides the coin holder
    // altogether.
    const RewardWrapper& reward = tempData->Rewards;
    auto show = [](const platform::Ref<platform::Object>& o, bool on) {
        if (o) o->SetActive(on);
    };
    if (reward.GoldAmount > 0) {
        show(CoinHolder, true);
        show(ItemHolder, false);
        if (GoldAmount) GoldAmount->SetValue(platform::Format("{0}", reward.GoldAmount));
    }
    if (reward.GemAmount > 0) {
        show(CoinHolder, true);
        show(ItemHolder, false);
        if (CoinIcon)
            if (auto icons = IconConfig::Instance()) CoinIcon->SetSprite(icons->GemImage);
        if (GoldAmount) GoldAmount->SetValue(platform::Format("{0}", reward.GemAmount));
    }
    // Icons go under the grid's own object, or straight under ItemHolder when no grid is wired.
    platform::Ref<platform::Object> grid = ItemGrid ? platform::Ref<platform::Object>(&ItemGrid->Owner()) : ItemHolder;
    if (!reward.itemRewards.empty()) {
        show(CoinHolder, false);
        show(ItemHolder, true);
        // A single item gets a large cell of 120; two or more share the space in cells of 90.
        if (ItemGrid) ItemGrid->cellSize = reward.itemRewards.size() > 1 ? glm::vec2(90, 90) : glm::vec2(120, 120);
        for (const auto& item : reward.itemRewards) {
            auto icon = NewIcon(grid);
            if (!icon) continue;
            if (IsUpgradeMaterial(item.WeaponType))
                icon->Initialize(item.WeaponType, item.amount);
            else
                icon->InitializeConfigItemType(item.WeaponType);
        }
    }
    // The question mark is added after any known items, in the same parent.
    if (reward.UnknownItem) {
        show(CoinHolder, false);
        show(ItemHolder, true);
        if (ItemGrid) ItemGrid->cellSize = glm::vec2(120, 120);
        if (auto icon = NewIcon(grid)) icon->InitializeQuestionMarkWithTier(reward.UnkownItemTier);
    }
}

void ChallengeVisualObject::Claim() {
    if (!tempData) return;
    UISoundManager::PlaySound(UISound::RewardSound3);
    auto manager = ChallengeManager::Instance();
    // Without a manager this counts as not paid, and nothing but the sound and the hidden button
    // follows.
    const bool paid = manager && manager->ClaimChallengeReward(tempData->ChallengeID, IsDaily);
    if (ClaimButton) ClaimButton->SetActive(false);
    if (!paid) return;  // another row of the same challenge was paid already
    // The row and the tab's badge read the claim at once, as the next rebuild would show them.
    if (ClaimedText) ClaimedText->SetValue(platform::Term("CLAIMED_BUTTON"));
    // Only the badge is recounted. Rebuilding the tab here would destroy this row, whose
    // CoinHolder is still needed for the animation below.
    if (auto menu = Owner().GetInParent<ChallengeMenu>()) menu->ChallengeNotificationRefresh();
    // The manager has already added the currency to the profile, so these calls concern only the
    // animation.
    if (tempData->Rewards.GoldAmount > 0)
        CurrencyAnimationManager::Play(tempData->Rewards.GoldAmount, CoinHolder, CurrencyType::GOLD);
    if (tempData->Rewards.GemAmount > 0)
        CurrencyAnimationManager::Play(tempData->Rewards.GemAmount, CoinHolder, CurrencyType::GEM);
}

void ChallengeVisualObject::ButtonShrink() {
    if (auto ui = UIManager::Instance()) ui->ButtonShrink(rectTransform);
}

void ChallengeVisualObject::ButtonExpand() {
    if (auto ui = UIManager::Instance()) ui->ButtonExpand(rectTransform);
}

}  // namespace game
