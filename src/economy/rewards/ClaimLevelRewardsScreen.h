#pragma once
// The screen that reveals a reward that has just been paid: its coin, gem and item cells appear one after another
// with a sound and a short animation; a first tap hurries the reveal, a tap after it closes the screen. Event
// tokens, the chest and the hidden item are not shown here.

#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class ClaimLevelRewardsScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> ClaimedRewardParent;           // up to six cells
    platform::Ref<platform::Object> ClaimedRewardParentMoreItems;  // seven cells or more
    platform::Ref<platform::Object> tapAnywheretext;
    platform::Ref<platform::Object> tapAnywheretext2;
    platform::Ref<platform::Object> claimedRewardView;

    std::vector<platform::Ref<platform::Object>> SpawnedItemVisuals;
    bool tappedOnce = false;
    float revealDelay = 0.75f;

    /// Starts the reveal of `rewardGroup`; the previous reveal's cells go first.
    void GenerateRewardScreen(RewardWrapper rewardGroup);
    /// The button that covers the screen: hurries the reveal, or closes the screen once it is over.
    void TapAnyCloseButtonPressed();
    /// Waits `delay` seconds of game time, ending at the next frame once a tap has hurried the reveal.
    platform::Routine DelayThatCanBeStopped(float delay);

    /// How many cells a record shows: its items, plus gold and gems when present.
    static int CellCount(const RewardWrapper& rewardGroup);

private:
    platform::Routine Reveal(RewardWrapper rewardGroup);
    platform::Ref<platform::Object> NewCell(platform::Ref<platform::Object> layout);
};

}  // namespace game
