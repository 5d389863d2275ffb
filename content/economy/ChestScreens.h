#pragma once
// The chest reveal screen and the special-offer screen: a chest socket that opens, a row of slots the loot flies
// into, and the displays with their effects and animations; and the plain chest screen of a run, whose loot pops in
// as a list of icons. The menu scene builds each once, under its canvas.

#include "platform/scene/Object.h"

namespace content::economy {

/// Builds the chest reveal screen (hidden) and returns its object, which carries the ChestScreenManager.
platform::Ref<platform::Object> BuildChestRevealScreen(platform::Ref<platform::Object> parent);
/// Builds the in-run chest screen (hidden) and returns its object, which carries the ChestScreen.
platform::Ref<platform::Object> BuildInRunChestScreen(platform::Ref<platform::Object> parent);
/// Builds the special-offer screen (hidden) and returns its object, which carries the SpecialOfferScreen.
platform::Ref<platform::Object> BuildSpecialOfferScreen(platform::Ref<platform::Object> parent);

}  // namespace content::economy
