#pragma once
// The run screen's loot display: a coin counter and a counter for each of the seven upgrade materials under the
// top bar, which pop open as the run's loot grows, and the item slot that presents each new item in turn.

#include "platform/scene/Object.h"

namespace game {
class InGameUILootManager;
}

namespace content::economy {

/// Builds the display under `parent` (the run screen's safe area) and returns its manager.
platform::Ref<game::InGameUILootManager> BuildRunLoot(platform::Ref<platform::Object> parent);

}  // namespace content::economy
