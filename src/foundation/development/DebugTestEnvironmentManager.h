#pragma once
// Opens and closes the developer panel: the panel and the button that opens it take turns.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class DebugTestEnvironmentManager : public platform::Component {
public:
    platform::Ref<platform::Object> DebugMenu;
    platform::Ref<platform::Object> EnableDebugMenuButton;

    void OpenDebugMenu() {
        if (DebugMenu) DebugMenu->SetActive(true);
        if (EnableDebugMenuButton) EnableDebugMenuButton->SetActive(false);
    }
    void CloseDebugMenu() {
        if (DebugMenu) DebugMenu->SetActive(false);
        if (EnableDebugMenuButton) EnableDebugMenuButton->SetActive(true);
    }
};

/// A marker the developer panel may carry; it does nothing.
class DebugMenuScript : public platform::Component {};

}  // namespace game
