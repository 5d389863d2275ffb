#pragma once
// The playstyle screen at the start of every run: a card per secondary attack and the confirmation of the choice.

#include "platform/scene/Object.h"

namespace content {

/// Builds the hidden playstyle screen, with the secondary-attack table beside it, under `parent`.
platform::Ref<platform::Object> BuildPlaystyleScreen(platform::Ref<platform::Object> parent);

}  // namespace content
