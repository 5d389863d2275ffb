#pragma once
// The perk system's place in the game: its table and manager on the kept menu object, and the look of every object
// a perk makes in a fight (boost glow, blades, missiles, bombs, turrets, waves, skull bolts).

#include "platform/scene/Object.h"

namespace game {
class Enemy;
class PlayerReferences;
}  // namespace game

namespace content {

/// Adds the perk table, the perk manager and its templates to `kept`, an object that outlives scene loads.
void AddPerkSystem(platform::Ref<platform::Object> kept);

/// Gives a hero what its perks need: the dash blast's point and visual, the fire socket, the skull with its two
/// sockets, and the glows of Burn, ElectricCharge and Ice on the weapon. `model` is the hero's first child (its
/// facing aims the perks), `weapon` the object the glows follow.
void AddPerkAnchors(platform::Ref<platform::Object> model, platform::Ref<platform::Object> weapon,
                    game::PlayerReferences& references);

/// Gives an enemy body its four status effects (burn, poison, bleed, electrocute), each with a glow that shows
/// while it runs.
void AddStatusEffects(platform::Ref<platform::Object> body, platform::Ref<game::Enemy> enemy);

}  // namespace content
