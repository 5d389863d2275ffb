#pragma once
// What an infinite level and a saved run need of the stand-in content: the event groups and camera points of a
// wave tile, read from its bundle, with the chest and the fairy that an event wave raises; and the saved-run
// screen of the menu.

#include "platform/scene/Object.h"

namespace content::infinite {

/// Lets bundles describe a tile's level events ("LevelEventsController").
void RegisterWaveTileComponents();
/// The saved-run screen: level, progress, the perks held; resume or abandon. Returns its hidden root.
platform::Ref<platform::Object> BuildSavedProgressScreen(platform::Ref<platform::Object> parent);

}  // namespace content::infinite
