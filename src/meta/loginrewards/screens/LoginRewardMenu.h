#pragma once
// The login reward screen: one row per day of the table, claimable, claimed or not yet due, scrolled to the day
// the player has reached.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class LoginRewardMenu : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> LoginRewardParent;
    const platform::Template* rowTemplate = nullptr;
    platform::Ref<platform::Object> GoToMenuButton;
    platform::Ref<platform::ScrollRect> ScrollRect;

    std::vector<platform::Ref<platform::Object>> DailyLoginRewardObjects;
    bool IsRefreshed = false;

    void OnEnable() override;
    void OnUpdate() override;

    void Refresh();
    void SnapToDailyLoginReward();
    void Exit();
    void ClaimedAndEnableBackToMenuButton() {}
    /// The row index the list scrolls to, or -1 for none.
    static int TargetRow();

private:
    int refreshedFrame_ = -1;
};

}  // namespace game
