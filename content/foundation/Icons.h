#pragma once
// The stand-in pictures and colours of IconConfig: emoji sprites for every item, hero, ability, talent, perk, enemy,
// island, shop offer and stat, with evolved looks for equipment, and the tier, tree, perk and difficulty colours.

#include "economy/energy/HeroScriptableObject.h"
#include "foundation/icons/IconConfig.h"
#include "platform/scene/Object.h"

namespace content {

/// Fills every table of an IconConfig (registering the sprites it names).
void WireIconConfig(game::IconConfig& icons);
/// The energy bars' badges: each hero's own portrait, as in the hero list.
game::HeroScriptableObject HeroEnergyBadges();
/// Adds a wired IconConfig to an object (the menu scene's kept object).
platform::Ref<game::IconConfig> AddIconConfig(platform::Ref<platform::Object> parent);

}  // namespace content
