#pragma once
// One milestone row of the event rewards screen: the waves needed, its reward icons, and a claim button once the
// best run reaches it, or the claimed mark.

#include "economy/rewards/RewardWrapper.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

class EventsRewardsScreen;

class EventRewardGroup : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> layoutGroup;
    platform::Ref<platform::Text> wavesAmountText;
    platform::Ref<platform::Object> claimButton;
    platform::Ref<platform::Object> claimedGroup;
    platform::Ref<platform::Object> rewardText;

    int waveNumber = 0;
    RewardWrapper rewardWrapper;
    platform::Ref<EventsRewardsScreen> eventsRewardsScreen;
    bool isClaimable = false;
    bool hasBeenClaimed = false;

    void ClaimButtonPressed();
    void ClaimRewardGroup();
    void ShowClaimButton();
    void Isclaimable() { isClaimable = true; }
};

}  // namespace game
