#pragma once
// The developer panel of a development build: an opener on the main menu and a scrolling panel of the top bar's
// developer buttons. Nothing of it exists in other builds.

#include "platform/scene/Object.h"

namespace game {
class TopBarUI;
}

namespace content {

/// Builds the opener on the main menu's page and the panel under `parent`, the pop-ups' layer, when this is a
/// development build.
void BuildDeveloperMenu(platform::Ref<platform::Object> menuPage, platform::Ref<platform::Object> parent,
                        platform::Ref<game::TopBarUI> bar);

}  // namespace content
