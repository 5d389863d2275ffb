/*
 * Runs two perks: a skull that fires homing shots in volleys, and bombs that appear where enemies
 * died. A passed roll in the skull's ActivatePerk queues a volley, UpdatePerk spaces out its
 * shots, and SpawnProjectile takes each one from a pool. Switching a shot on makes its controller
 * pick a random living enemy, which it chases, hits through PerkTargets and outlives by a short
 * ending effect. The bomb perk instead scans the arena's enemies for newly dead ones at each
 * activation.
 */
#include "combat/perks/SkullPerks.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkRolls.h"
#include "combat/perks/PerkTargets.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace game {

namespace {

// A name without a template gives no pool, which is why users test the pointer. The pool is made
// only in the perk's constructor, so the template must be registered before that.
std::unique_ptr<ObjectPooling> PoolOf(const char* name, int count) {
    auto& manager = *PerkManager::Instance();
    const platform::Template* prefab = manager.GetAdditionalPrefab(name);
    return prefab ? std::make_unique<ObjectPooling>(*prefab, manager.PerkObject, count) : nullptr;
}

}  // namespace

// ---- the skull ----

RandomProjectileSpawner::RandomProjectileSpawner(game::PerkData data) : BasePerk(std::move(data)) {
    ObjectPool = PoolOf("RandomProjectile", amountToPool);
}

void RandomProjectileSpawner::EnablePerk() {
    CurrentStackCount = 1;
    auto game = GameManager::Instance();
    if (game && game->PlayerRef && game->PlayerRef->DragonSkull) {
        Skull = game->PlayerRef->DragonSkull;
        Skull->SetActive(true);
        UpperSkull = Skull->Find("FullSocket/UpperSocket");
        SpawnLocation = Skull->Find("FullSocket/ProjectileSocket");
    }
    PerkManager::Instance()->AddPerkToUpdateList(this);
}

void RandomProjectileSpawner::ActivatePerk() {
    if (CurrentStackCount == 0 || !PerkRolls::PassesWholePercent(PerkChance)) return;
    if (UpperSkull) UpperSkull->SetLocalRotation(glm::angleAxis(glm::radians(-35.0f), glm::vec3(1, 0, 0)));
    // Each passed roll adds a volley of its own, so several can fire side by side, each with its
    // own timer and count.
    Spawners.push_back({});
}

void RandomProjectileSpawner::UpdatePerk() {
    if (CurrentStackCount == 0 || Spawners.empty()) return;
    const float step = platform::Time::DeltaTime();
    for (Spawner& volley : Spawners) {
        volley.ElapsedTime += step;
        if (volley.ElapsedTime < TimeBetweenSpawns) continue;
        SpawnProjectile();
        ++volley.TotalAmountOfObjectsSpawned;
        // The surplus time is kept so that the rhythm does not drift: with 0.2 s between shots and
        // a 0.25 s frame, 0.05 s carries over. A volley fires at most one shot per frame.
        if (volley.TotalAmountOfObjectsSpawned < CurrentStackCount) volley.ElapsedTime -= TimeBetweenSpawns;
    }
    // Finished volleys are removed after the loop, since erasing inside it would invalidate the
    // iteration. The jaw closes only when the last one is gone.
    std::erase_if(Spawners, [this](const Spawner& v) { return v.TotalAmountOfObjectsSpawned >= CurrentStackCount; });
    if (Spawners.empty() && UpperSkull) UpperSkull->SetLocalRotation(glm::quat(1, 0, 0, 0));
}

void RandomProjectileSpawner::SpawnProjectile() {
    if (!ObjectPool || !SpawnLocation) return;
    auto shot = ObjectPool->GetPooledObject();
    if (!shot) return;
    // The shot is placed and turned, up to 20 degrees to either side, before it is switched on, so
    // its flight starts at the socket.
    shot->SetPosition(SpawnLocation->Position());
    const float turn = platform::Random::Shared().Range(-20.0f, 20.0f);
    shot->SetRotation(SpawnLocation->Rotation() * glm::angleAxis(glm::radians(turn), glm::vec3(0, 1, 0)));
    shot->SetActive(true);
}

void RandomProjectileSpawner::DisablePerk() {
    // With a count of 0, ActivatePerk and UpdatePerk return at once, even if they are still
    // called.
    CurrentStackCount = 0;
    Spawners.clear();
    if (UpperSkull) UpperSkull->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (Skull) Skull->SetActive(false);
    if (ObjectPool) ObjectPool->DisableObjects();
    Skull = UpperSkull = SpawnLocation = {};
}

platform::Ref<Enemy> RandomProjectileSpawner::GetRandomEnemy() {
    std::vector<platform::Ref<Enemy>> alive;
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies())
        if (entry.EnemyScript && !entry.EnemyScript->DeadBeforAnim) alive.push_back(entry.EnemyScript);
    if (alive.empty()) return {};
    return alive[static_cast<std::size_t>(platform::Random::Shared().Range(0, static_cast<int>(alive.size())))];
}

// ---- a skull projectile ----

void RandomProjectileController::OnEnable() {
    if (!spawner)
        spawner = dynamic_cast<RandomProjectileSpawner*>(
            PerkManager::Instance()->GetActivePerk(Perks::RandomProjectileSpawner));
    if (Child) Child->SetActive(true);
    if (ParticleSystem) ParticleSystem->SetActive(false);
    // The last flight changed BaseSpeed, so a reused shot gets its launch speed back. On the very
    // first use nothing is saved yet, and OnFixedUpdate stores it.
    if (SavedBaseSpeed > 0) BaseSpeed = SavedBaseSpeed;
    hasReachedLowerThreshold = false;
    IsBeingDestroyed = false;
    ElapsedTime = 0;
    target = RandomProjectileSpawner::GetRandomEnemy();
    if (target) LastKnownLocation = target->Owner().Position();
}

void RandomProjectileController::OnFixedUpdate() {
    if (IsBeingDestroyed) return;
    const float dt = platform::Time::DeltaTime();
    if (SavedBaseSpeed <= 0) SavedBaseSpeed = BaseSpeed;
    const bool tracking = target && target->CurrentHealth > 0;
    if (tracking) LastKnownLocation = target->Owner().Position();
    const glm::vec3 d = LastKnownLocation - Owner().Position();
    if (!hasReachedLowerThreshold) {
        // The shot first flies straight while it brakes, then steers and speeds up again. From
        // speed 10 with SpeedDifference 5 and a threshold of 4, braking takes 1.2 s.
        BaseSpeed -= SpeedDifference * dt;
        if (BaseSpeed <= SpeedLowerThreshold) hasReachedLowerThreshold = true;
    }
    if (hasReachedLowerThreshold) {
        if (BaseSpeed < SavedBaseSpeed) BaseSpeed = std::min(SavedBaseSpeed, BaseSpeed + SpeedDifference * dt);
        const glm::vec3 forward = Owner().Forward();
        const glm::vec3 want = glm::length(d) > 1e-5f ? glm::normalize(d) : forward;
        // Rounding can push the dot product just past 1, where acos gives NaN; hence the clamp.
        const float angle = std::acos(std::clamp(glm::dot(forward, want), -1.0f, 1.0f));
        // The turn limit is in radians: AngularSpeed 3 and a step of 0.02 s allow 0.06, about 3.4
        // degrees.
        const float most = AngularSpeed * dt;
        glm::vec3 facing = want;
        if (angle > most) {
            glm::vec3 axis = glm::cross(forward, want);
            // A goal straight behind gives a zero cross product that cannot be normalised, so the
            // turn goes around the up axis.
            if (glm::length(axis) < 1e-6f) axis = glm::vec3(0, 1, 0);
            facing = glm::angleAxis(most, glm::normalize(axis)) * forward;
        }
        Owner().SetRotation(glm::quatLookAtLH(glm::normalize(facing), glm::vec3(0, 1, 0)));
    }
    const float moved = BaseSpeed * dt;
    Owner().SetPosition(Owner().Position() + Owner().Forward() * moved);
    // Once OnUpdate has dropped a dead target, the shot ends when a step is longer than the
    // distance that was left to the last known place.
    if (!target && hasReachedLowerThreshold && moved > glm::length(d)) End();
}

void RandomProjectileController::OnUpdate() {
    // TimeAlive counts only while there is a target; without one, OnFixedUpdate decides the end.
    if (IsBeingDestroyed || !target) return;
    if (target->CurrentHealth <= 0) {
        target = {};
        platform::Log::Info("My Target Has Died");
        return;
    }
    ElapsedTime += platform::Time::DeltaTime();
    if (ElapsedTime >= TimeAlive) {
        End();
        return;
    }
    if (glm::distance(target->Owner().Position(), Owner().Position()) <= 0.5f) {
        const float share = spawner ? spawner->GetCurrentPerkDataPercentageValue() : 0.0f;
        PerkTargets::Hit(*target, GameManager::Instance()->DamageBaseWithPerk() * share, HeroDamageType::Projectile,
                         StatusAilment::NONE, false);
        PerkTargets::UpdateHealthBar();
        End();
    }
}

void RandomProjectileController::End() {
    if (!IsBeingDestroyed) StartRoutine(Ending());
}

// The object stays active for two more seconds so that the particles can show, while the flag
// stops movement and hits.
platform::Routine RandomProjectileController::Ending() {
    IsBeingDestroyed = true;
    if (Child) Child->SetActive(false);
    if (ParticleSystem) ParticleSystem->SetActive(true);
    co_await platform::Seconds(2);
    Owner().SetActive(false);
}

// ---- the death bomb ----

DeathBomb::DeathBomb(game::PerkData data) : BasePerk(std::move(data)) {
    Bombs = PoolOf("DeathBomb", amountToPool);
}

void DeathBomb::ActivatePerk() {
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
        Enemy* enemy = entry.EnemyScript.TryGet();
        if (!enemy || !enemy->DeadBeforAnim || enemy->dropBomb) continue;
        if (PerkRolls::Passes(GetCurrentPerkDataChance()) && Bombs)
            if (auto bomb = Bombs->GetPooledObject()) {
                bomb->SetPosition(enemy->Owner().Position());
                bomb->SetActive(true);
            }
        // Set whether or not the roll passed, so each dead enemy gets one roll and later
        // activations skip it.
        enemy->dropBomb = true;
    }
}

void DeathBomb::DisablePerk() {
    CurrentStackCount = 0;
    if (Bombs) Bombs->DisableObjects();
}

// The boost is added once, not per stack: Chance 0.1 at tier 3 with a boost of 0.05 gives 0.35.
float DeathBomb::GetPerkDataChanceForTier(int tier) const {
    return PerkData.Chance * static_cast<float>(tier) + TriggerChanceBoost();
}

float DeathBomb::GetCurrentPerkDataChance() const {
    return PerkData.Chance * static_cast<float>(CurrentStackCount) + TriggerChanceBoost();
}

}  // namespace game
