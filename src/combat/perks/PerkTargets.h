#pragma once
// Where perks and status effects find their targets: the enemies of the arena being fought (the wave list in an
// infinite level), and the messages a damaged enemy and the enemy health bar expect.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/damage/StatusAilment.h"
#include "levelruns/EnemyObject.h"
#include "levelruns/HeroDamageType.h"

namespace platform {
class Object;
}

namespace game {

class Enemy;

namespace PerkTargets {

/// The entries of the current arena: in an infinite level the live wave list, otherwise the list of the arena
/// tracker at the completed-tiles count. Empty when no level is built.
std::vector<EnemyObject> CurrentArenaEnemies();

/// The enemy components under the colliders of the layer "Enemy" inside a box (half extents, turned as given), in
/// the order the query returns them; a collider without an enemy gives none.
std::vector<platform::Ref<Enemy>> EnemiesInBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation);
/// The enemy on a collider's object (or above it); none when there is none.
platform::Ref<Enemy> EnemyOf(const platform::Object& object);

/// Deals perk damage: the damage number takes `ailment` (unless NONE), the enemy takes `damage` as `type`, and the
/// health machine gets "Perk Damage" (or "Perk Damage React" with `flinch`). The enemy health bar is not told.
void Hit(Enemy& enemy, float damage, HeroDamageType type, StatusAilment ailment, bool flinch);
/// Tells the hero's enemy health bar to update.
void UpdateHealthBar();

/// Tells the enemy's health machine it took perk damage ("Perk Damage", or "Perk Damage React" when it flinches),
/// then the hero's enemy health bar to update.
void ReportPerkDamage(Enemy& enemy, bool flinch);

}  // namespace PerkTargets

}  // namespace game
