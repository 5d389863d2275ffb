/*
 * Three perks start their effects from ActivatePerk, and the missile component flies on by itself
 * once switched on. The explosion deals its damage at once in ActivatePerk and leaves UpdatePerk
 * nothing but the timing of its visual. Trail and missiles take objects from pools built in the
 * constructors, place them and then activate them. A missile looks up its perk at the moment it
 * hits, so its damage follows the stacks held then and not those at launch. DisablePerk sets the
 * stack count to 0 and hides whatever the perk has in the scene.
 */
#include "combat/perks/DashPerks.h"

#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkRolls.h"
#include "combat/perks/PerkTargets.h"
#include "levelruns/GameManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace game {

namespace {

platform::Ref<PlayerReferences> Hero() {
    auto game = GameManager::Instance();
    return game ? game->PlayerRef : platform::Ref<PlayerReferences>{};
}

// Gives null when no template has that name, so users of the pool test it first. The perk manager
// and its PerkObject must exist before a perk that calls this is constructed.
std::unique_ptr<ObjectPooling> PoolOf(const char* name, int count) {
    auto& manager = *PerkManager::Instance();
    const platform::Template* prefab = manager.GetAdditionalPrefab(name);
    return prefab ? std::make_unique<ObjectPooling>(*prefab, manager.PerkObject, count) : nullptr;
}

// The explosive modifier is added once, not per stack: a PercentValue of 0.1 with 3 stacks and a
// modifier of 0.2 gives 0.5.
float ExplosiveShare(const PerkData& data, int stacks) {
    return data.PercentValue * static_cast<float>(stacks) + PerkManager::Instance()->ExplosiveDamageModifier();
}

}  // namespace

// ---- the explosion ----

void DashPlosion::EnablePerk() {
    CurrentStackCount = 1;
    if (auto hero = Hero()) {
        _dashPlosionPoint = hero->DashPlosionPoint;
        _dashPlosionFX = hero->DashPlosionFX;
    }
    PerkManager::Instance()->AddPerkToUpdateList(this);
}

void DashPlosion::ActivatePerk() {
    if (PerkRolls::Passes(GetCurrentPerkDataChance()) || !_dashPlosionPoint) return;
    const glm::vec3 point = _dashPlosionPoint->Position();
    if (_dashPlosionFX) {
        // Switching the visual off and on restarts it at the new point when the last explosion is
        // still showing.
        _dashPlosionFX->SetActive(false);
        _dashPlosionFX->SetPosition(point);
        _dashPlosionFX->SetActive(true);
    }
    _currentTime = 0;
    const float damage = GetCurrentPerkDataPercentageValue() * GameManager::Instance()->DamageBaseWithPerk();
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
        Enemy* enemy = entry.EnemyScript.TryGet();
        if (!enemy || enemy->DeadBeforAnim) continue;
        // An enemy exactly _maxDistance away is still hit; the distance runs to its origin, not to
        // the edge of its body.
        if (glm::distance(enemy->Owner().Position(), point) > _maxDistance) continue;
        PerkTargets::Hit(*enemy, damage, HeroDamageType::Normal, StatusAilment::EXPLOSION, false);
        PerkTargets::UpdateHealthBar();
    }
    _fxActive = true;
}

void DashPlosion::UpdatePerk() {
    // DisablePerk here leaves the perk in the manager's update list, so a count of 0 has to make
    // this call do nothing.
    if (CurrentStackCount == 0 || !_fxActive) return;
    _currentTime += platform::Time::DeltaTime();
    if (_currentTime >= _time) EndVisual();
}

void DashPlosion::EndVisual() {
    if (_dashPlosionFX) _dashPlosionFX->SetActive(false);
    _fxActive = false;
    _currentTime = 0;
}

void DashPlosion::DisablePerk() {
    CurrentStackCount = 0;
    // Must come before the references are dropped, since EndVisual hides the effect through
    // _dashPlosionFX.
    EndVisual();
    _dashPlosionPoint = {};
    _dashPlosionFX = {};
}

float DashPlosion::GetPerkDataPercentageValueForTier(int tier) const {
    return ExplosiveShare(PerkData, tier);
}
float DashPlosion::GetCurrentPerkDataPercentageValue() const {
    return ExplosiveShare(PerkData, CurrentStackCount);
}

// ---- the trail ----

DashTrail::DashTrail(game::PerkData data) : BasePerk(std::move(data)) {
    Bombs = PoolOf("DashTrail", amountToPool);
}

void DashTrail::ActivatePerk() {
    if (!PerkRolls::Passes(PerkData.Chance + TriggerChanceBoost()) || !Bombs) return;
    auto bomb = Bombs->GetPooledObject();
    auto hero = Hero();
    if (!bomb || !hero || !hero->EnemyHealthUI) return;
    bomb->SetPosition(hero->EnemyHealthUI->Owner().Position());
    bomb->SetActive(true);
}

void DashTrail::DisablePerk() {
    CurrentStackCount = 0;
    if (Bombs) Bombs->DisableObjects();
}

float DashTrail::GetPerkDataPercentageValueForTier(int tier) const {
    return ExplosiveShare(PerkData, tier);
}
float DashTrail::GetCurrentPerkDataPercentageValue() const {
    return ExplosiveShare(PerkData, CurrentStackCount);
}

// ---- the missiles ----

DashProjectileSpawner::DashProjectileSpawner(game::PerkData data) : BasePerk(std::move(data)) {
    ObjectPool = PoolOf("DashProjectile", amountToPool);
}

void DashProjectileSpawner::EnablePerk() {
    CurrentStackCount = 1;
    if (auto hero = Hero()) FireSocket = hero->FirePoint;
}

// Splits the full width into count + 1 equal gaps, so no missile flies along the edge. With a half
// width of 35, one missile gets 0 degrees, and three get 17.5, 0 and -17.5.
float DashProjectileSpawner::FanAngle(float halfWidth, int i, int count) {
    return halfWidth - (2 * halfWidth / static_cast<float>(count + 1)) * static_cast<float>(i);
}

void DashProjectileSpawner::ActivatePerk() {
    if (!ObjectPool || !FireSocket) return;
    const int n = CurrentStackCount;
    for (int i = 1; i <= n; ++i) {
        auto missile = ObjectPool->GetPooledObject();
        // When the pool has nothing to give, the rest of the fan is dropped; missiles already
        // launched keep the angles meant for the full count.
        if (!missile) return;
        // Position and rotation are set before activation because DashProjectile::OnEnable records
        // the position as the start of the flight.
        missile->SetPosition(FireSocket->Position());
        missile->SetRotation(FireSocket->Rotation() *
                             glm::angleAxis(glm::radians(FanAngle(VAngle, i, n)), glm::vec3(0, 1, 0)));
        missile->SetActive(true);
    }
}

void DashProjectileSpawner::DisablePerk() {
    CurrentStackCount = 0;
    if (ObjectPool) ObjectPool->DisableObjects();
}

void DashProjectile::OnEnable() {
    if (!boxCollider) boxCollider = Owner().Get<platform::BoxCollider>();
    // A pooled missile comes back as End left it, with its body hidden and its flag set, so each
    // launch restores both.
    if (Child) Child->SetActive(true);
    if (ParticleSystem) ParticleSystem->SetActive(false);
    IsBeingDestroyed = false;
    startLocation = Owner().Position();
}

void DashProjectile::OnUpdate() {
    if (IsBeingDestroyed) return;
    const glm::vec3 half = boxCollider ? boxCollider->size : glm::vec3(0.5f);
    const auto found = PerkTargets::EnemiesInBox(Owner().Position(), half, Owner().Rotation());
    if (!found.empty()) {
        if (const auto& enemy = found.front()) {
            const BasePerk* perk = PerkManager::Instance()->GetActivePerk(Perks::DashProjectile);
            // Without the held perk, as when it was removed during the flight, the hit still lands
            // but with 0 damage.
            const float share = perk ? perk->GetCurrentPerkDataPercentageValue() : 0.0f;
            PerkTargets::Hit(*enemy, GameManager::Instance()->DamageBase() * share, HeroDamageType::Projectile,
                             StatusAilment::NONE, false);
            PerkTargets::UpdateHealthBar();
        }
        StartRoutine(End(true));
        return;
    }
    // Checked before the move, so a flight may overshoot by up to one step: with steps of 3 units
    // it ends at 21, not 20.
    if (glm::distance(Owner().Position(), startLocation) >= maxDistance) {
        StartRoutine(End(false));
        return;
    }
    Owner().SetPosition(Owner().Position() + Owner().Forward() * (speed * platform::Time::DeltaTime()));
}

platform::Routine DashProjectile::End(bool hit) {
    IsBeingDestroyed = true;
    if (Child) Child->SetActive(false);
    if (hit && ParticleSystem) ParticleSystem->SetActive(true);
    // The object stays active for these 2 s so that the hit particles can show; the flag keeps
    // OnUpdate from moving it or hitting again.
    co_await platform::Seconds(2);
    Owner().SetActive(false);
}

}  // namespace game
