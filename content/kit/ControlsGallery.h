#pragma once
// The kit's controls on a settings card: switches, sliders and a button that a dialog covers, each wired to a status
// line that says what the controls hold, so a player (or a play script) can see every control answer.

#include "content/kit/Gallery.h"

namespace content::kit {

/// Registers the "KitControls" scene.
void RegisterControlsGallery();

}  // namespace content::kit
