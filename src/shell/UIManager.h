#pragma once
// The one place that shows and hides screens: every menu screen, pop-up, bar and in-run control is a scene object
// that it holds, and other code opens and closes them only through its paired Enable and Disable operations.
//
// TODO(#6): the screen table, ActiveScreen, every other Enable/Disable pair, the bars and the postponed call.

#include "economy/chests/ChestTypes.h"
#include "economy/rewards/RewardWrapper.h"
#include "foundation/Singleton.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "shell/ErrorScreen.h"

namespace game {

class UIManager : public Singleton::DoNotDestroy<UIManager> {
public:
    // Wired by content.
    platform::Ref<platform::Object> ErrorScreen;
    platform::Ref<platform::Object> EquipmentScreen;
    platform::Ref<platform::Object> LoadingScreen;

    /// The loading screen's progress, 0 to 1, as start-up last reported it.
    float LoadingBar = 0;

    /// Shows the error pop-up's object, then fills it for `type`. Changes no other screen.
    void EnableErrorScreen(ErrorType type) {
        if (!ErrorScreen) return;
        ErrorScreen->SetActive(true);
        if (auto screen = ErrorScreen->Get<game::ErrorScreen>()) screen->Initialise(type);
    }

    /// Hides the error pop-up's object.
    void DisableErrorScreen() {
        if (ErrorScreen) ErrorScreen->SetActive(false);
    }
    /// True while the error pop-up's object is shown.
    bool IsErrorScreenShowing() const { return ErrorScreen && ErrorScreen->ActiveSelf(); }
    /// Moves the loading screen's progress bar.
    void SetLoadingBar(float value) { LoadingBar = value; }  // TODO(#6): the loading screen's slider
    /// Hides the loading screen and tells the bars that the balances may have changed.
    void DisableLoadingScreen();
    void DisableMenuScreen() {}  // TODO(#6)
    void DisableTopBar() {}      // TODO(#6)
    void DisableBottomMenu() {}  // TODO(#6)
    /// Refreshes the bottom bar's shop badge (the chest keys held).
    void UpdateShopNotification() {}  // TODO(#6)
    /// Tells the equipment screen that a weapon reached its tier's highest level.
    void WeaponReachedMaxLevel() {}  // TODO(#6)
    /// Closes the login-reward screen; runs the postponed screen call when asked.
    void DisableLoginRewardMenu(bool runPostponed) { (void)runPostponed; }  // TODO(#6)
    /// Opens the chest reveal screen for `kind`; clears the postponed call when asked.
    void EnableNewChestScreen(ChestTypes kind, bool clearPostponed) {  // TODO(#6)
        (void)kind;
        (void)clearPostponed;
    }
    /// Opens the claimed-rewards screen for what was just paid.
    void ClaimRewardsScreen(const RewardWrapper& reward) { (void)reward; }  // TODO(#6)
    /// Sets the main menu's message badge to the unread count.
    void UpdateMessageNotification(int unread) { (void)unread; }  // TODO(#6)
    /// Shows the time left of the daily set on the main menu.
    void UpdateDailyTimer(platform::TimeSpan) {}  // TODO(#6)
};

}  // namespace game
