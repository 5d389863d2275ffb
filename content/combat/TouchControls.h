#pragma once
// The touch controls of a fight, the same in the arena and on a stage.

#include "platform/scene/Object.h"

namespace content {

class HeroInput;

/// Under `parent`: the stick bottom left; attack, dash, secondary attack and the hero's ability bottom right, with
/// the keys' line beneath. The ability button shows its charge, and takes the equipped hero's ability once the
/// profile is in.
void BuildTouchControls(platform::Ref<platform::Object> parent, platform::Ref<HeroInput> input);

}  // namespace content
