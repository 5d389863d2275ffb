#pragma once
// The shop as the menu scene holds it: the shop object with its canvas of sections, the tile template, the
// confirmation, progress and alert boxes; beside it the catalogue's owner and the advert manager.

#include "platform/scene/Object.h"

namespace content {

/// Builds the shop under `parent` (a root that survives scene loads) and returns the shop's object. The canvas
/// starts hidden; the screen manager opens it.
platform::Ref<platform::Object> BuildShopScreen(platform::Ref<platform::Object> parent);

/// The sprites that the shop's texts name (GemIcon, GoldIcon, EnergyIcon, AdIcon, ChestKeyTier1/2); safe to repeat.
void RegisterShopSprites();

}  // namespace content
