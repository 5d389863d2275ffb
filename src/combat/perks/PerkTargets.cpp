/*
 * Finds the enemies that perks act on and passes on the damage they take. Targets come either from
 * the level's own lists, by arena, or from a physics query with a box. Hit deals damage and
 * informs the enemy's health machine but leaves the hero's health bar to UpdateHealthBar, so a
 * caller that hits several enemies can refresh the bar once. ReportPerkDamage sends both messages
 * and deals no damage itself.
 */
#include "combat/perks/PerkTargets.h"

#include "combat/enemies/Enemy.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/machines/StateMachine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"

namespace game::PerkTargets {

std::vector<EnemyObject> CurrentArenaEnemies() {
    auto levels = LevelManager::Instance();
    if (!levels) return {};
    if (levels->InfiniteMode()) return levels->ActiveEnemyTracker;
    const auto& trackers = levels->ArenaTrackerList();
    const int index = levels->CountTilesCompleted;
    if (!trackers || index < 0 || index >= std::ssize(*trackers)) return {};
    const auto& tracker = (*trackers)[index];
    return tracker && tracker->ArenaEnemyTracker ? *tracker->ArenaEnemyTracker : std::vector<EnemyObject>{};
}

std::vector<platform::Ref<Enemy>> EnemiesInBox(glm::vec3 centre, glm::vec3 halfExtents, glm::quat rotation) {
    static const int enemyLayer = platform::Layers::NameToLayer("Enemy");
    // One entry per collider, so an enemy with two colliders inside the box is listed twice.
    std::vector<platform::Ref<Enemy>> found;
    for (const auto& collider :
         platform::Physics::OverlapBox(centre, halfExtents, rotation, platform::LayerMask::Of(enemyLayer)))
        if (collider) found.push_back(EnemyOf(collider->Owner()));
    return found;
}

platform::Ref<Enemy> EnemyOf(const platform::Object& object) {
    return object.Get<Enemy>();
}

void Hit(Enemy& enemy, float damage, HeroDamageType type, StatusAilment ailment, bool flinch) {
    // The ailment marks the next damage number, so it has to be set before TakeDamage.
    if (ailment != StatusAilment::NONE) enemy.SetNextStatusDMG(ailment);
    enemy.TakeDamage(damage, type);
    if (enemy._health) enemy._health->Send(flinch ? "Perk Damage React" : "Perk Damage");
}

void UpdateHealthBar() {
    auto game = GameManager::Instance();
    if (game && game->PlayerRef && game->PlayerRef->EnemyHealthUI)
        game->PlayerRef->EnemyHealthUI->Send("Enemy Health Update");
}

void ReportPerkDamage(Enemy& enemy, bool flinch) {
    if (enemy._health) enemy._health->Send(flinch ? "Perk Damage React" : "Perk Damage");
    UpdateHealthBar();
}

}  // namespace game::PerkTargets
