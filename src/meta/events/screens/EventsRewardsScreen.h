#pragma once
// The event rewards screen: the best number of waves cleared in one run, the milestone rows (claimable once
// reached, each once), the token balance, the way to the token shop and the battle button that starts the
// event's level. It is built anew each time it becomes active.

#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace game {

class EventRewardGroup;

class EventsRewardsScreen : public platform::Component {
public:
    // Wired by content.
    int currentEvent = 0;  // index for the title; the event id for progress and claims
    platform::Ref<platform::Text> eventTitle;
    platform::Ref<platform::Text> wavesCompleted;
    platform::Ref<platform::Image> sliderPreviousRun;  // the fill of the bar
    platform::Ref<platform::Text> eventTokensAmount;
    platform::Ref<platform::Image> sideImage;  // the event's picture beside the title; left as made
    const platform::Template* RewardGroupPrefabs[2] = {nullptr, nullptr};
    platform::Ref<platform::Object> RewardGroupParent;
    platform::Ref<platform::ScrollRect> ScrollRect;

    int currentWavesCompleted = 0;
    std::vector<platform::Ref<platform::Object>> spawnedObjects;
    std::vector<platform::Ref<EventRewardGroup>> spawnedObjectsClasses;

    void OnEnable() override;

    void ReturnToLandingScreen();
    void EnterShopScreen();
    void BattleButtonPressed();
    void RefreshTokens();
    /// Records and pays a milestone; false when it was claimed already (a second tap pays nothing).
    bool ClaimEventReward(int wave, const RewardWrapper& rewardWrapper);
    void GeneratePage();
    void GenerateRewardsList();

private:
    platform::Routine Build();
    void ClearRows();
};

}  // namespace game
