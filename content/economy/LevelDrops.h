#pragma once
// What a level shows of its loot, as templates: the pieces a chest throws, the floor visual of a drop, the health
// pick-up, the coin burst of a death, a pot and a chest of each kind. The level's loot manager is wired with them.

#include "economy/chests/ChestTypes.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace game {
class LootManager;
}

namespace content::economy {

/// Gives the loot manager its drop templates and particle thresholds.
void WireLevelDrops(game::LootManager& loot);
/// A level chest of that kind: the hero walking into it opens it, once.
const platform::Template& LevelChestTemplate(game::ChestTypes kind);
/// A pot that breaks when hit or touched, with its coin burst.
const platform::Template& PotTemplate();
/// The coin burst an enemy's death shows (a DropParticleManager, enabled after Initialize).
const platform::Template& CoinEffectTemplate();

/// A small level with a chest, pots and a stand-in hero, for trying the drops by hand.
void RegisterLevelDropsSandbox();

}  // namespace content::economy
