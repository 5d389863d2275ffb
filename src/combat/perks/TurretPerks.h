#pragma once
// Turrets placed two units behind the hero for 15 seconds: each walks onto the navigation mesh, locks on to the
// nearest live enemy, fires a slow projectile every 2 seconds and packs up when no enemy is left. The plain kind
// and four elemental kinds share this body; they differ in template, damage term and what a shot does on impact.

#include <memory>
#include <string>

#include "combat/damage/StatusAilment.h"
#include "combat/perks/BasePerk.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class NavAgent;
}

namespace game {

class PlayerTurret;

class TurretSpawnerPerk : public BasePerk {
public:
    TurretSpawnerPerk(game::PerkData data, std::string turretTemplate = "Turret");

    const platform::Template* turretPrefab = nullptr;
    platform::Ref<platform::Object> spawnedTurret;
    platform::Ref<PlayerTurret> playerTurret;
    platform::Ref<platform::NavAgent> turretAgent;

    void EnablePerk() override;
    void ActivatePerk() override;
    void DisablePerk() override;
    /// One shot's damage: the hero's damage times (the flat share by stacks + the kind's term).
    float DamageAmount(const BasePerk* perk) const;

    bool canspawnTurret() const { return spawnedTurret && !spawnedTurret->ActiveSelf(); }
    void SpawnTurret();
    void DespawnTurret();

private:
    float Term() const;
};

class TurretSpawnerPerkFireVariant final : public TurretSpawnerPerk {
public:
    explicit TurretSpawnerPerkFireVariant(game::PerkData data) : TurretSpawnerPerk(std::move(data), "FireTurret") {}
};
class TurretSpawnerPerkElectricVariant final : public TurretSpawnerPerk {
public:
    explicit TurretSpawnerPerkElectricVariant(game::PerkData data)
        : TurretSpawnerPerk(std::move(data), "ElectricTurret") {}
};
class TurretSpawnerPerkExplosiveVariant final : public TurretSpawnerPerk {
public:
    explicit TurretSpawnerPerkExplosiveVariant(game::PerkData data)
        : TurretSpawnerPerk(std::move(data), "ExplosiveTurret") {}
};
class TurretSpawnerPerkPoisonVariant final : public TurretSpawnerPerk {
public:
    explicit TurretSpawnerPerkPoisonVariant(game::PerkData data) : TurretSpawnerPerk(std::move(data), "PoisonTurret") {}
};

class PlayerTurret : public platform::Component {
public:
    TurretSpawnerPerk* turretSpawnerPerk = nullptr;
    float turretLifeTime = 15;
    float reloadDelay = 2;
    platform::Ref<platform::Object> lookGroup;
    float spawnOffset = 0;
    platform::Ref<platform::Object> lockedEnemyPos;
    platform::Template projectile;
    platform::Ref<platform::NavAgent> turretNavmesh;
    std::unique_ptr<ObjectPooling> ObjectPool;
    int amountToPool = 3;
    Perks perkVariant = Perks::Turret;
    float damage = 0;

    void OnUpdate() override;
    void BeginFiring();

private:
    platform::Routine PackUpLater();
    platform::Routine Target();
    platform::Routine SettleOnMesh();
    void Fire();
};

class TurretProjectile : public platform::Component {
public:
    float speed = 10;
    float radius = 0.3f;
    bool doMovement = false;
    bool detectCollision = false;
    platform::Ref<platform::Object> projectileInFlight, projectileExplosion;
    StatusAilment damageColor = StatusAilment::NONE;
    float damage = 10;
    platform::LayerMask layerMask = platform::LayerMask::Everything();
    float maxFlightTime = 10;
    float endFlightAtTime = 0;
    float collisionCheckDelay = 0.1f;
    /// The share of the hero's damage by which a fire shot's burn and a poison shot's poison tick.
    static constexpr float kAilmentShare = 0.1f;

    void OnEnable() override;
    void OnUpdate() override;
    /// What the shot does to the enemy it meets, by its element.
    void Impact(class Enemy& enemy);

private:
    platform::Routine Impacts();
    platform::Routine Explode();
};

}  // namespace game
