/*
 * Runs a timed reveal as a routine and lets the enemy's Death event cut it short. Two flags settle
 * which came first: spawnComplete makes a later death pass unnoticed here, and dead stops the
 * waiting reveal.
 */
#include "combat/enemies/DelayedEnemySpawn.h"

#include "combat/enemies/Enemy.h"
#include "platform/core/Log.h"

namespace game {

void DelayedEnemySpawn::OnCreate() {
    enemy = Owner().Get<Enemy>();
    if (enemy)
        enemy->Death.Add(this, &DelayedEnemySpawn::Died);
    else
        platform::Log::Error("Delayed enemy spawn cannot find its enemy component. Check object " + Owner().Name());
}

void DelayedEnemySpawn::OnStart() {
    // Until this is set OnEnable starts nothing, so the first delay begins here alone.
    started_ = true;
    BeginDelay();
}

void DelayedEnemySpawn::OnEnable() {
    // A body killed before it appeared would come back as an invisible live enemy: run the delay again.
    if (started_ && dead) {
        dead = false;
        if (deadBeforeSpawningBody) deadBeforeSpawningBody->SetActive(false);
        BeginDelay();
    }
}

void DelayedEnemySpawn::BeginDelay() {
    if (beforeSpawnBody) beforeSpawnBody->SetActive(true);
    if (afterSpawnBody) afterSpawnBody->SetActive(false);
    StartRoutine(Appear());
}

platform::Routine DelayedEnemySpawn::Appear() {
    co_await platform::Seconds(timeTillSpawn);
    // A death during the wait must leave the real body hidden.
    if (dead) co_return;
    spawnComplete = true;
    if (afterSpawnBody) afterSpawnBody->SetActive(true);
    if (beforeSpawnBody) beforeSpawnBody->SetActive(false);
}

void DelayedEnemySpawn::Died() {
    if (spawnComplete) return;
    dead = true;
    if (deadBeforeSpawningBody) deadBeforeSpawningBody->SetActive(true);
    StartRoutine(HideDeadBody());
    if (beforeSpawnBody) beforeSpawnBody->SetActive(false);
}

platform::Routine DelayedEnemySpawn::HideDeadBody() {
    co_await platform::Seconds(3.0f);
    if (deadBeforeSpawningBody) deadBeforeSpawningBody->SetActive(false);
}

void DelayedEnemySpawn::OnDestroy() {
    if (enemy) enemy->Death.Remove(this, &DelayedEnemySpawn::Died);
}

}  // namespace game
