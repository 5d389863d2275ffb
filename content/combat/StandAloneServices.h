#pragma once
// What a fight scene needs of the app when it is started on its own, without the menu scene that keeps them: the
// screen manager, the profile, the tables and the run.

#include "platform/scene/Object.h"

namespace game {
class UIManager;
}

namespace content {

/// Builds them on a kept "UIManager" object and returns its screen manager; none when a profile is already running
/// (the scene was reached from the menu).
platform::Ref<game::UIManager> BuildStandAloneServices();

}  // namespace content
