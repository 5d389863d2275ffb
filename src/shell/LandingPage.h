#pragma once
// The main menu's first view, with the two game-mode buttons. The long mode stays locked, showing the level it
// waits for, until the user level passes 15; the lock is looked at each time the view is shown.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace game {

class LandingPage : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> ShortGameModeBtn;
    platform::Ref<platform::Object> LongGameModeBtn;
    platform::Ref<platform::Object> LongGameModeLockedBtn;
    platform::Ref<platform::Text> LockedText;

    void OnEnable() override;
    /// Shows the long mode's button or its lock for the user level.
    void RefreshLock();

private:
    platform::Routine WaitThenRefresh();
};

}  // namespace game
