#pragma once
// RandomProjectileSpawner opens a skull on the hero that spits a volley of homing projectiles, one per stack,
// each at a random live enemy. DeathBomb leaves a bomb where a dying enemy falls, on a chance per enemy.

#include <memory>
#include <vector>

#include "combat/perks/BasePerk.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

class Enemy;

class RandomProjectileSpawner final : public BasePerk {
public:
    struct Spawner {
        float ElapsedTime = 0;
        int TotalAmountOfObjectsSpawned = 0;
    };

    explicit RandomProjectileSpawner(game::PerkData data);
    std::unique_ptr<ObjectPooling> ObjectPool;
    int amountToPool = 12;
    std::vector<Spawner> Spawners;
    platform::Ref<platform::Object> Skull, UpperSkull, SpawnLocation;
    float TimeBetweenSpawns = 0.1f;

    /// Runs the volleys; nothing without a stack.
    void UpdatePerk() override;
    void EnablePerk() override;
    void ActivatePerk() override;
    /// Also ends the volleys in flight and closes the skull.
    void DisablePerk() override;

    /// One live enemy of the arena, each equally likely; none when none is left.
    static platform::Ref<Enemy> GetRandomEnemy();

private:
    void SpawnProjectile();
};

class RandomProjectileController : public platform::Component {
public:
    RandomProjectileSpawner* spawner = nullptr;
    platform::Ref<platform::Object> Child, ParticleSystem;
    platform::Ref<Enemy> target;
    glm::vec3 LastKnownLocation{0};
    float BaseSpeed = 20;
    float SpeedLowerThreshold = 5;
    float SpeedDifference = 5;
    float AngularSpeed = 800;
    float SavedBaseSpeed = 0;
    float ElapsedTime = 0;
    float TimeAlive = 4;
    bool hasReachedLowerThreshold = false;
    bool IsBeingDestroyed = false;

    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

private:
    void End();
    platform::Routine Ending();
};

class DeathBomb final : public BasePerk {
public:
    explicit DeathBomb(game::PerkData data);
    std::unique_ptr<ObjectPooling> Bombs;
    int amountToPool = 6;

    void EnablePerk() override { CurrentStackCount = 1; }
    /// Rolls once for every dying enemy of the arena that has not had its roll.
    void ActivatePerk() override;
    void DisablePerk() override;
    float GetPerkDataChanceForTier(int tier) const override;
    float GetCurrentPerkDataChance() const override;
};

}  // namespace game
