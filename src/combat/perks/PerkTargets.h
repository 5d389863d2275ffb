#pragma once
// Where perks and status effects find their targets: the enemies of the arena being fought (the wave list in an
// infinite level), and the messages a damaged enemy and the enemy health bar expect.

#include <vector>

#include "levelruns/EnemyObject.h"

namespace game {

class Enemy;

namespace PerkTargets {

/// The entries of the current arena: in an infinite level the live wave list, otherwise the list of the arena
/// tracker at the completed-tiles count. Empty when no level is built.
std::vector<EnemyObject> CurrentArenaEnemies();

/// Tells the enemy's health machine it took perk damage ("Perk Damage", or "Perk Damage React" when it flinches),
/// then the hero's enemy health bar to update.
void ReportPerkDamage(Enemy& enemy, bool flinch);

}  // namespace PerkTargets

}  // namespace game
