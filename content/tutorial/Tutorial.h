#pragma once
// The tutorials' content: the menu guide's dark panel, finger, instruction cards and new-armour pop-up, and the
// first-run tutorial level "Tutorial New".

#include "platform/scene/Object.h"

namespace game {
class UIManager;
}

namespace content::tutorial {

/// Builds the menu guide on `layer` (a full-screen layer over the bars) and wires its targets from the screens
/// that `ui` holds; call it once every screen is built.
void BuildMenuGuide(platform::Ref<platform::Object> layer, game::UIManager& ui);

/// Registers the scene "Tutorial New".
void RegisterTutorialScene();

}  // namespace content::tutorial
