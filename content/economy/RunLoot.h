#pragma once
// The run screen's loot display: a coin counter in the top bar and a counter for each of the seven upgrade
// materials under it, which pop open as the run's loot grows, and the item slot that presents each new item in turn.

#include "platform/scene/Object.h"

namespace game {
class InGameUILootManager;
}

namespace content::economy {

/// Builds the display under `parent` (the run screen), its coin counter in a corner of `topBar`, and returns its
/// manager.
platform::Ref<game::InGameUILootManager> BuildRunLoot(platform::Ref<platform::Object> parent,
                                                      platform::Ref<platform::Object> topBar);

}  // namespace content::economy
