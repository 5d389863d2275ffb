#pragma once
// The shop as the menu scene holds it: the shop object with its canvas of sections, the tile template, the
// confirmation, progress and alert boxes; beside it the catalogue's owner and the advert manager.

#include "platform/scene/Object.h"

namespace content::economy {

/// Builds the shop's view under `parent` (a full-screen rectangle) and wires it into the shop, which lives on
/// the kept root (made there, with the catalogue's owner and the advert manager, when missing). Returns the view,
/// hidden: the screen manager opens it through the shop.
platform::Ref<platform::Object> BuildShopScreen(platform::Ref<platform::Object> parent);

/// The sprites that the shop's texts name (GemIcon, GoldIcon, EnergyIcon, AdIcon, ChestKeyTier1/2); safe to repeat.
void RegisterShopSprites();

}  // namespace content::economy
