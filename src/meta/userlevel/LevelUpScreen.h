#pragma once
// The screen that opens when the user level from experience is above the last claimed one: the new level and the
// reward (summed over skipped levels) appear cell by cell on real time; the close button pays the reward and
// records the level as claimed.

#include "meta/userlevel/UserExpData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/Text.h"

namespace game {

class LevelUpScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> LevelText;
    platform::Ref<platform::Object> RewardParent;

    /// Shows the level reached and starts the showcase of its reward.
    void Initialize();
    /// Pays, records the level, and closes.
    void CloseScreen();
    /// Ends once `seconds` of real time have passed.
    platform::Routine WaitForRealSeconds(float seconds);

    void OnEnable() override { Initialize(); }

private:
    platform::Routine Showcase(UserLevelUpRewardWrapper rewards);
};

/// Dresses a level-up reward cell by item id (the listed materials with their amount, other ids at their tier).
/// False for id 0, which is never shown.
bool DressUserLevelRewardCell(platform::Ref<platform::Object> cell, const UserLevelUpReward& reward);

}  // namespace game
