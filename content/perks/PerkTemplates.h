#pragma once
// The perk system's place in the game: its table and manager on the kept menu object, and the look of every object
// a perk makes in a fight (boost glow, blades, missiles, bombs, turrets, waves, skull bolts).

#include "platform/scene/Object.h"

namespace content {

/// Adds the perk table, the perk manager and its templates to `kept`, an object that outlives scene loads.
void AddPerkSystem(platform::Ref<platform::Object> kept);

}  // namespace content
