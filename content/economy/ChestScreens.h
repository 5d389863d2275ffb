#pragma once
// The chest reveal screen and the special-offer screen: a chest socket that opens, a row of slots the loot flies
// into, and the displays with their effects and animations. The menu scene builds each once, under its kept root.

#include "platform/scene/Object.h"

namespace content {

/// Builds the chest reveal screen (hidden) and returns its object, which carries the ChestScreenManager.
platform::Ref<platform::Object> BuildChestRevealScreen(platform::Ref<platform::Object> parent);
/// Builds the special-offer screen (hidden) and returns its object, which carries the SpecialOfferScreen.
platform::Ref<platform::Object> BuildSpecialOfferScreen(platform::Ref<platform::Object> parent);

}  // namespace content
