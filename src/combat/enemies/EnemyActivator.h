#pragma once
// The handle on one pooled enemy copy, on the copy's root: shows and hides the body and gives the copy back.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class Enemy;

class EnemyActivator : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> EnemyToActivate;
    platform::Ref<Enemy> EnemyScript;
    int ArenaNumber = 0;

    /// Shows the body, which starts the enemy's activation.
    void ActivateEnemy();
    /// Returns the copy to its pool, then hides the body.
    void DeActivateEnemy();
};

}  // namespace game
