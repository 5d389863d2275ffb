/*
 * Passes a milestone row's claim to the rewards screen and switches the row to its claimed look.
 */
#include "meta/events/screens/EventRewardGroup.h"

#include "meta/events/screens/EventsRewardsScreen.h"

namespace game {

void EventRewardGroup::ClaimButtonPressed() {
    if (hasBeenClaimed) return;
    if (eventsRewardsScreen) eventsRewardsScreen->ClaimEventReward(waveNumber, rewardWrapper);
    ClaimRewardGroup();
}

// Also called directly while rows are built, for milestones claimed earlier, so it must never pay.
void EventRewardGroup::ClaimRewardGroup() {
    hasBeenClaimed = true;
    if (claimButton) claimButton->SetActive(false);
    if (rewardText) rewardText->SetActive(false);
    if (claimedGroup) claimedGroup->SetActive(true);
}

void EventRewardGroup::ShowClaimButton() {
    isClaimable = true;
    if (claimButton) claimButton->SetActive(true);
}

}  // namespace game
