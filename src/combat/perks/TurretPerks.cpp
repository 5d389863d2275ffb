/*
 * Keeps one turret object per perk, made on enabling and then shown and hidden as rolls succeed
 * and stays end. Placing it fixes the damage of its shots and starts routines that time the stay,
 * settle it on the mesh and fire at the nearest enemy. Shots come from a pool, fly straight and
 * look for overlaps at intervals. A hit or a timeout leads to one shared ending that shows the
 * burst and hides the shot.
 */
#include "combat/perks/TurretPerks.h"

#include <limits>

#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkRolls.h"
#include "combat/perks/PerkTargets.h"
#include "combat/perks/StatusEffect.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/NavAgent.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

void LookAt(platform::Object& object, glm::vec3 point) {
    const glm::vec3 d = point - object.Position();
    // A zero vector cannot be normalized, so an object already at the point keeps its rotation.
    if (glm::length(d) < 1e-5f) return;
    object.SetRotation(glm::quatLookAtLH(glm::normalize(d), glm::vec3(0, 1, 0)));
}

}  // namespace

// ---- the perk ----

TurretSpawnerPerk::TurretSpawnerPerk(game::PerkData data, std::string turretTemplate)
    : BasePerk(std::move(data)), turretPrefab(PerkManager::Instance()->GetAdditionalPrefab(turretTemplate)) {}

void TurretSpawnerPerk::EnablePerk() {
    CurrentStackCount = 1;
    if (!turretPrefab) return;
    spawnedTurret = platform::Instantiate(*turretPrefab);
    // The turret waits hidden, because canspawnTurret() takes an inactive object as ready to
    // place.
    spawnedTurret->SetActive(false);
    playerTurret = spawnedTurret->GetInChildren<PlayerTurret>(true);
    if (playerTurret) playerTurret->turretSpawnerPerk = this;
    turretAgent = spawnedTurret->GetInChildren<platform::NavAgent>(true);
}

void TurretSpawnerPerk::ActivatePerk() {
    // No roll is made while the turret stands, nor without a template, since no object exists
    // then.
    if (!canspawnTurret()) return;
    if (PerkRolls::PassesWholePercent(PerkChance)) SpawnTurret();
}

void TurretSpawnerPerk::SpawnTurret() {
    auto game = GameManager::Instance();
    if (!game || !game->PlayerObject || !playerTurret) return;
    const glm::vec3 p = game->PlayerObject->Position();
    glm::vec3 f = game->PlayerObject->Forward();
    // The facing comes from the hero's first child; the hero's own forward serves only when there
    // is no child.
    game->PlayerObject->ForEachChild([&, first = true](platform::Object& child) mutable {
        if (first) f = child.Forward();
        first = false;
    });
    // A hero at (10, 0, 5) facing (0, 0, 1) with offset 0 gives the spot (10, 0, 3). The offset
    // shifts along world x whatever the facing, and the height is set to 0.
    const glm::vec3 spot{p.x - 2 * f.x + playerTurret->spawnOffset, 0, p.z - 2 * f.z};
    if (!turretAgent || !turretAgent->Warp(spot)) spawnedTurret->SetPosition(spot);
    spawnedTurret->SetActive(true);
    playerTurret->BeginFiring();
}

// Hides the turret instead of destroying it, so the next successful roll places the same object
// again.
void TurretSpawnerPerk::DespawnTurret() {
    if (turretAgent) turretAgent->SetEnabled(false);
    if (spawnedTurret) spawnedTurret->SetActive(false);
}

void TurretSpawnerPerk::DisablePerk() {
    CurrentStackCount = 0;
    if (spawnedTurret) platform::Destroy(spawnedTurret);
    spawnedTurret = {};
    playerTurret = {};
    turretAgent = {};
}

float TurretSpawnerPerk::Term() const {
    const auto& manager = *PerkManager::Instance();
    switch (PerkData.PerkType) {
        case Perks::FireTurret: return manager.FireDamageModifier();
        case Perks::ElectricTurret: return manager.ElectricityDamageModifier();
        case Perks::ExplosiveTurret: return manager.ExplosiveDamageModifier();
        case Perks::PoisonTurret: return manager.PoisonDamageModifier();
        default: {
            auto talents = TalentConfig::Instance();
            return talents ? talents->GetPlayerTalentBoost(TalentIds::PerkNonElementalDmg) : 0.0f;
        }
    }
}

// With base damage 100, a perk percentage of 0.5, 2 stacks and a term of 0.1, a shot deals 100 *
// (1.0 + 0.1) = 110. A null perk leaves only the term.
float TurretSpawnerPerk::DamageAmount(const BasePerk* perk) const {
    const float share = perk ? perk->GetPerkPercentage() * static_cast<float>(perk->CurrentStackCount) : 0.0f;
    return GameManager::Instance()->DamageBase() * (share + Term());
}

// ---- the turret ----

void PlayerTurret::BeginFiring() {
    // Damage is fixed here for the whole stay, so stacks gained meanwhile count from the next
    // spawn.
    if (turretSpawnerPerk)
        damage = turretSpawnerPerk->DamageAmount(PerkManager::Instance()->GetActivePerk(perkVariant));
    StartRoutine(PackUpLater());
    StartRoutine(Target());
    StartRoutine(SettleOnMesh());
}

platform::Routine PlayerTurret::PackUpLater() {
    co_await platform::Seconds(turretLifeTime);
    if (turretSpawnerPerk) turretSpawnerPerk->DespawnTurret();
}

platform::Routine PlayerTurret::SettleOnMesh() {
    if (!turretNavmesh) co_return;
    turretNavmesh->SetEnabled(true);
    co_await platform::Seconds(0.1f);
    turretNavmesh->SetEnabled(false);
}

// Picks the nearest enemy afresh before each shot, so the lock changes at most once per
// reloadDelay. An empty search hides the turret and ends the loop; BeginFiring starts a new one.
platform::Routine PlayerTurret::Target() {
    for (;;) {
        platform::Ref<platform::Object> nearest;
        float best = std::numeric_limits<float>::max();
        for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
            Enemy* enemy = entry.EnemyScript.TryGet();
            if (!enemy || enemy->DeadBeforAnim) continue;
            const glm::vec3 d = enemy->Owner().Position() - Owner().Position();
            // Squared distances keep the same order without a root: 3 and 4 units compare as 9 and
            // 16.
            const float squared = glm::dot(d, d);
            if (squared < best) {
                best = squared;
                nearest = platform::Ref<platform::Object>(&enemy->Owner());
            }
        }
        if (!nearest) {
            if (turretSpawnerPerk) turretSpawnerPerk->DespawnTurret();
            co_return;
        }
        lockedEnemyPos = nearest;
        Fire();
        co_await platform::Seconds(reloadDelay);
    }
}

void PlayerTurret::OnUpdate() {
    if (lockedEnemyPos && lookGroup) LookAt(*lookGroup, lockedEnemyPos->Position());
}

void PlayerTurret::Fire() {
    // The pool is made on the first shot, once the template has its projectile.
    if (!ObjectPool && projectile.build)
        ObjectPool = std::make_unique<ObjectPooling>(projectile, PerkManager::Instance()->PerkObject, amountToPool);
    if (!ObjectPool || !lockedEnemyPos || !lookGroup) return;
    auto shot = ObjectPool->GetPooledObject();
    if (!shot) return;
    LookAt(*lookGroup, lockedEnemyPos->Position());
    shot->SetPosition(lookGroup->Position());
    // The shot flies along its own forward and does not home, so it is aimed here, before
    // activation starts its overlap checks.
    LookAt(*shot, lockedEnemyPos->Position());
    shot->SetActive(true);
    if (auto flight = shot->Get<TurretProjectile>()) flight->damage = damage;
}

// ---- the shot ----

void TurretProjectile::OnEnable() {
    // A pooled shot comes back as Explode() left it, with both flags clear and its flight visual
    // hidden, so its state is reset here.
    doMovement = true;
    if (projectileInFlight) projectileInFlight->SetActive(true);
    if (projectileExplosion) projectileExplosion->SetActive(false);
    detectCollision = true;
    endFlightAtTime = platform::Time::GameTime() + maxFlightTime;
    StartRoutine(Impacts());
}

void TurretProjectile::OnUpdate() {
    if (doMovement) Owner().SetPosition(Owner().Position() + Owner().Forward() * (speed * platform::Time::DeltaTime()));
}

platform::Routine TurretProjectile::Impacts() {
    while (detectCollision) {
        for (const auto& collider : platform::Physics::OverlapSphere(Owner().Position(), radius, layerMask)) {
            if (!collider) continue;
            // A collider tagged Enemy with no enemy behind it is passed over; one without the tag
            // bursts the shot without damage. The break below limits a shot to one direct hit.
            if (collider->CompareTag("Enemy")) {
                auto enemy = PerkTargets::EnemyOf(collider->Owner());
                if (!enemy) continue;
                Impact(*enemy);
            }
            StartRoutine(Explode());
            break;
        }
        if (detectCollision && platform::Time::GameTime() > endFlightAtTime) StartRoutine(Explode());
        co_await platform::Seconds(collisionCheckDelay);
    }
}

void TurretProjectile::Impact(Enemy& enemy) {
    switch (damageColor) {
        case StatusAilment::BURN:
            if (enemy.StatusEffect) enemy.StatusEffect->ApplyBurn(kAilmentShare);
            PerkTargets::Hit(enemy, damage, HeroDamageType::Normal, StatusAilment::BURN, true);
            PerkTargets::UpdateHealthBar();
            break;
        case StatusAilment::LIGHTNING:
            // Electrocute deals the hit itself, from the perk's percent value instead of `damage`,
            // and `true` lets it jump to nearby enemies.
            if (enemy.StatusEffect)
                if (const BasePerk* perk = PerkManager::Instance()->GetPerk(Perks::ElectricTurret))
                    enemy.StatusEffect->ApplyElectro(perk->PerkData.PercentValue, true);
            break;
        case StatusAilment::POISON:
            PerkTargets::Hit(enemy, damage, HeroDamageType::Normal, StatusAilment::POISON, true);
            PerkTargets::UpdateHealthBar();
            if (enemy.StatusEffect) enemy.StatusEffect->ApplyPoison(kAilmentShare);
            break;
        case StatusAilment::BLEED: break;
        default:
            enemy.SetNextStatusDMG(damageColor);
            PerkTargets::Hit(enemy, damage, HeroDamageType::Normal, StatusAilment::NONE, true);
            PerkTargets::UpdateHealthBar();
            break;
    }
}

platform::Routine TurretProjectile::Explode() {
    // Both flags are cleared together below, so a second call for the same flight ends here.
    if (!detectCollision && !doMovement) co_return;
    doMovement = false;
    detectCollision = false;
    if (projectileInFlight) projectileInFlight->SetActive(false);
    if (projectileExplosion) projectileExplosion->SetActive(true);
    // The shot stays active while the burst shows and is hidden only afterwards; its next
    // activation runs OnEnable again.
    co_await platform::Seconds(0.5f);
    if (projectileExplosion) projectileExplosion->SetActive(false);
    Owner().SetActive(false);
}

}  // namespace game
