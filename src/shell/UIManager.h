#pragma once
// The one place that shows and hides screens: every menu screen, pop-up, bar and in-run control is a scene object
// that it holds, and other code opens and closes them only through its paired Enable and Disable operations.
//
// TODO(#6): the screen table, ActiveScreen, every other Enable/Disable pair, the bars and the postponed call.

#include "economy/chests/ChestTypes.h"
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

    /// Shows the error pop-up's object, then fills it for `type`. Changes no other screen.
    void EnableErrorScreen(ErrorType type) {
        if (!ErrorScreen) return;
        ErrorScreen->SetActive(true);
        if (auto screen = ErrorScreen->Get<game::ErrorScreen>()) screen->Initialise(type);
    }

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
    /// Shows the time left of the daily set on the main menu.
    void UpdateDailyTimer(platform::TimeSpan) {}  // TODO(#6)
};

}  // namespace game
