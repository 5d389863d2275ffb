/*
 * Plays a paid reward back as a timed row of cells, in a routine that runs over many frames while
 * taps arrive from outside. The two sides meet in two shared fields: a tap sets tappedOnce and
 * zeroes revealDelay, and the routine reads both again at each cell. The same flag also marks the
 * end of the reveal, which is what lets the next tap close the view. Nothing here changes the
 * profile.
 */
#include "economy/rewards/ClaimLevelRewardsScreen.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "platform/core/Time.h"
#include "shell/UISoundManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

// Must agree with the cells Reveal makes, as it picks the layout: four items with gold and gems
// make 6 and use the smaller parent, a fifth item makes 7 and uses the larger one.
int ClaimLevelRewardsScreen::CellCount(const RewardWrapper& rewardGroup) {
    return static_cast<int>(rewardGroup.itemRewards.size()) + (rewardGroup.GemAmount > 0 ? 1 : 0) +
           (rewardGroup.GoldAmount > 0 ? 1 : 0);
}

void ClaimLevelRewardsScreen::GenerateRewardScreen(RewardWrapper rewardGroup) {
    StartRoutine(Reveal(std::move(rewardGroup)));
}

platform::Routine ClaimLevelRewardsScreen::DelayThatCanBeStopped(float delay) {
    const platform::Time::GameSpan span;
    while (!span.Over(delay) && !tappedOnce) co_await platform::NextFrame();
}

platform::Ref<platform::Object> ClaimLevelRewardsScreen::NewCell(platform::Ref<platform::Object> layout) {
    auto made = ItemGivingAndVisualGenerating::NewCell(layout);
    if (made) SpawnedItemVisuals.push_back(made);
    return made;
}

// Takes the record by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
platform::Routine ClaimLevelRewardsScreen::Reveal(RewardWrapper rewardGroup) {
    if (ClaimedRewardParent) ClaimedRewardParent->SetActive(false);
    if (ClaimedRewardParentMoreItems) ClaimedRewardParentMoreItems->SetActive(false);
    auto layout = CellCount(rewardGroup) < 7 ? ClaimedRewardParent : ClaimedRewardParentMoreItems;
    if (layout) layout->SetActive(true);

    // A cell may already be gone, hence the test. The list is emptied afterwards so that it holds
    // this reveal's cells alone.
    for (auto& cell : SpawnedItemVisuals)
        if (cell) platform::Destroy(cell);
    UISoundManager::PlaySound(UISound::RewardSound2);
    if (tapAnywheretext) tapAnywheretext->SetActive(false);
    if (tapAnywheretext2) tapAnywheretext2->SetActive(false);
    SpawnedItemVisuals.clear();
    // The previous reveal left this true; without the reset the waits would end at once and the
    // first tap would close the view.
    tappedOnce = false;
    if (claimedRewardView) claimedRewardView->SetActive(true);
    revealDelay = 0.75f;
    {
        auto wait = DelayThatCanBeStopped(0.5f);
        co_await std::move(wait);
    }

    if (rewardGroup.GoldAmount > 0) {
        auto cell = NewCell(layout);
        if (cell)
            if (auto icon = cell->Get<EquipmentIcon>()) icon->InitializeGold(rewardGroup.GoldAmount);
        ItemGivingAndVisualGenerating::AnimateCell(cell, tappedOnce ? 3.0f : 1.0f);
        UISoundManager::PlaySound(UISound::RewardSound1);
        // Read anew after each cell: once a tap has zeroed it, the remaining cells appear without
        // a wait between them, animated at triple speed.
        if (revealDelay != 0) {
            auto wait = DelayThatCanBeStopped(revealDelay);
            co_await std::move(wait);
        }
    }
    if (rewardGroup.GemAmount > 0) {
        auto cell = NewCell(layout);
        if (cell)
            if (auto icon = cell->Get<EquipmentIcon>()) icon->InitializeGems(rewardGroup.GemAmount);
        ItemGivingAndVisualGenerating::AnimateCell(cell, tappedOnce ? 3.0f : 1.0f);
        UISoundManager::PlaySound(UISound::RewardSound1);
        if (revealDelay != 0) {
            auto wait = DelayThatCanBeStopped(revealDelay);
            co_await std::move(wait);
        }
    }
    for (const auto& reward : rewardGroup.itemRewards) {
        auto cell = NewCell(layout);
        ItemGivingAndVisualGenerating::DressItemCell(cell, reward);
        ItemGivingAndVisualGenerating::AnimateCell(cell, tappedOnce ? 3.0f : 1.0f);
        UISoundManager::PlaySound(UISound::RewardSound3);
        if (revealDelay != 0) {
            auto wait = DelayThatCanBeStopped(revealDelay);
            co_await std::move(wait);
        }
    }
    if (tapAnywheretext) tapAnywheretext->SetActive(true);
    if (tapAnywheretext2) tapAnywheretext2->SetActive(true);
    // From here on a tap closes the view, even if nobody tapped during the reveal.
    tappedOnce = true;
}

void ClaimLevelRewardsScreen::TapAnyCloseButtonPressed() {
    if (tappedOnce) {
        UISoundManager::PlaySound(UISound::ButtonClick1);
        if (claimedRewardView) claimedRewardView->SetActive(false);
    } else {
        tappedOnce = true;
        revealDelay = 0;
    }
}

}  // namespace game
