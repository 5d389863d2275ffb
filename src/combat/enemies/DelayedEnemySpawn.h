#pragma once
// Hides an enemy behind a stand-in body for a moment after it appears: first `beforeSpawnBody`, after
// `timeTillSpawn` seconds the real body. An enemy killed before it showed up shows `deadBeforeSpawningBody` for
// three seconds instead. A pooled body that is shown again after such a death runs its delay again.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace game {

class Enemy;

class DelayedEnemySpawn : public platform::Component {
public:
    // Wired by content.
    float timeTillSpawn = 0;
    platform::Ref<platform::Object> beforeSpawnBody;
    platform::Ref<platform::Object> afterSpawnBody;
    platform::Ref<platform::Object> deadBeforeSpawningBody;

    bool spawnComplete = false;
    bool dead = false;
    platform::Ref<Enemy> enemy;

    float getTimeTillSpawn() const { return timeTillSpawn; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The enemy's death: before it showed up, the dead stand-in shows for three seconds.
    void Died();

private:
    void BeginDelay();
    platform::Routine Appear();
    platform::Routine HideDeadBody();
    bool started_ = false;
};

}  // namespace game
