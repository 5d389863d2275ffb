/*
 * Switches a pooled enemy's body on and off and hands the copy back through its enemy script.
 */
#include "combat/enemies/EnemyActivator.h"

#include "combat/enemies/Enemy.h"

namespace game {

void EnemyActivator::ActivateEnemy() {
    if (EnemyToActivate) EnemyToActivate->SetActive(true);
}

void EnemyActivator::DeActivateEnemy() {
    if (EnemyScript) EnemyScript->Release();
    if (EnemyToActivate) EnemyToActivate->SetActive(false);
}

}  // namespace game
