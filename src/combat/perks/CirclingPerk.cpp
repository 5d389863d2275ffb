/*
 * Puts blades in orbit around the player, one per stack, and has them damage enemies they touch.
 * The perk takes blades from its pool, parents them to the player and turns them in UpdatePerk,
 * while each blade polls for hits in its own routine and looks up the active perk to compute
 * damage. A plain or explosive blade hides its mesh after a hit and passes it to DisableObject;
 * UpdatePerk then counts the time and shows it again.
 */
#include "combat/perks/CirclingPerk.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkTargets.h"
#include "combat/perks/StatusEffect.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace game {

namespace {

constexpr glm::vec3 kUp{0, 1, 0};

float TalentBoost(TalentIds talent) {
    auto talents = TalentConfig::Instance();
    return talents ? talents->GetPlayerTalentBoost(talent) : 0.0f;
}

/// The world yaw of an object in degrees, in [0, 360).
float Yaw(const platform::Object& object) {
    const glm::vec3 forward = object.Forward();
    // Measured from +Z toward +X: facing +X gives 90, and facing -X gives -90, which becomes 270.
    float degrees = glm::degrees(std::atan2(forward.x, forward.z));
    if (degrees < 0) degrees += 360;
    return degrees;
}

}  // namespace

CirclingPerk::CirclingPerk(game::PerkData data, const std::string& bladeTemplate) : BasePerk(std::move(data)) {
    RespawnTime = PerkData.Duration;
    auto& manager = *PerkManager::Instance();
    // Without the template there is no pool, and TakeBlade then does nothing while stacks still
    // count.
    if (const platform::Template* blade = manager.GetAdditionalPrefab(bladeTemplate)) {
        ObjectPool = std::make_unique<ObjectPooling>(*blade, manager.PerkObject, PerkData.MaxStack);
        // Read before a blade is used, since a full stack enlarges the blades.
        if (!ObjectPool->ObjectPool.empty()) templateScale_ = ObjectPool->ObjectPool.front()->LocalScale();
    }
}

float CirclingPerk::RadiusDistance() const {
    // A full ring circles half a unit further out.
    return CurrentStackCount < MaxStackCount ? Radius : Radius + 0.5f;
}

// Expects the stack count to be raised already, because RadiusDistance depends on it.
void CirclingPerk::TakeBlade() {
    if (!ObjectPool || !Player) return;
    auto blade = ObjectPool->GetPooledObject();
    if (!blade) return;
    blade->SetParent(Player, false);
    blade->SetLocalPosition({0, 0, RadiusDistance()});
    // A blade comes back at the template's size, whatever the last holding made of it.
    blade->SetLocalScale(templateScale_);
    ProjectilesLoaded.push_back(blade);
    blade->SetActive(true);
}

void CirclingPerk::EnablePerk() {
    CurrentStackCount = 1;
    // Set before TakeBlade, which gives up without a player.
    Player = GameManager::Instance()->PlayerObject;
    TakeBlade();
    PerkManager::Instance()->AddPerkToUpdateList(this);
}

void CirclingPerk::ActivateNewStack() {
    TakeBlade();
    Reorder();
}

void CirclingPerk::Reorder() {
    if (ProjectilesLoaded.empty() || !Player) return;
    // Taken before the blades are reset below, so the ring carries on from its current angle
    // instead of jumping.
    const float start = Yaw(*ProjectilesLoaded.front());
    // Every blade goes back to the same spot and rotation first, so the turns below start from a
    // common base and don't add to earlier ones.
    for (auto& blade : ProjectilesLoaded) {
        blade->SetLocalPosition({0, 0, RadiusDistance()});
        blade->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
    const int n = CurrentStackCount;
    const glm::vec3 centre = Player->Position();
    // Spaces the blades evenly in whole degrees: three stacks give offsets of 0, 120 and 240. 360
    // / n is an integer division, so seven stacks step by 51 and leave a last gap of 54.
    for (int i = 0; i < n && i < std::ssize(ProjectilesLoaded); ++i)
        ProjectilesLoaded[i]->RotateAround(centre, kUp, start + static_cast<float>(i * (360 / n)));
    if (CurrentStackCount >= MaxStackCount)
        for (auto& blade : ProjectilesLoaded) blade->SetLocalScale({2, 2, 2});
}

void CirclingPerk::UpdatePerk() {
    const float step = platform::Time::DeltaTime();
    if (Player)
        for (auto& blade : ProjectilesLoaded)
            if (blade) blade->RotateAround(Player->Position(), kUp, RotationSpeed * step);
    // The loop erases while walking: erase returns the next entry, so the iterator is advanced
    // only when the entry stays.
    for (auto it = ProjectilesDisabled.begin(); it != ProjectilesDisabled.end();) {
        if (it->second + step >= RespawnTime) {
            if (it->first) it->first->SetActive(true);
            it = ProjectilesDisabled.erase(it);
        } else {
            it->second += step;
            ++it;
        }
    }
}

void CirclingPerk::DisablePerk() {
    CurrentStackCount = 0;
    auto& manager = *PerkManager::Instance();
    for (auto& blade : ProjectilesLoaded) {
        if (!blade) continue;
        // Back under the perk's own object, so the blades don't stay attached to the player.
        blade->SetParent(manager.PerkObject, false);
        blade->SetActive(false);
    }
    ProjectilesLoaded.clear();
}

// Keeps one entry per mesh; a mesh already waiting has its time restarted.
void CirclingPerk::DisableObject(platform::Ref<platform::Object> mesh) {
    for (auto& [vanished, seconds] : ProjectilesDisabled)
        if (vanished == mesh) {
            seconds = 0;
            return;
        }
    ProjectilesDisabled.emplace_back(mesh, 0.0f);
}

// ---- a blade ----

void CirclingKnifesCollision::OnEnable() {
    if (!Collider) Collider = Owner().Get<platform::BoxCollider>();
    StartRoutine(CheckCollisions());
}

// Both branches wait, which the endless loop needs in order to yield. A hit brings the longer-term
// state `hitEnemy`, held until `delayAfterHititting` has passed; a miss just polls again after
// `collisionCheckTime`.
platform::Routine CirclingKnifesCollision::CheckCollisions() {
    for (;;) {
        if (CheckHit()) {
            co_await platform::Seconds(delayAfterHititting);
            hitEnemy = false;
        } else {
            co_await platform::Seconds(collisionCheckTime);
        }
    }
}

bool CirclingKnifesCollision::CheckHit() {
    // A blade whose mesh is hidden can't hit, though its routine keeps running.
    if (!ChildMesh || !ChildMesh->ActiveInHierarchy() || !Collider) return false;
    const auto found = PerkTargets::EnemiesInBox(Owner().Position(), Collider->size, Owner().Rotation());
    if (found.empty()) return false;
    hitEnemy = true;
    // Only the first enemy found takes the direct hit, even if several are in the box.
    DamageEnemy(found.front(), PerkManager::Instance()->GetActivePerk(perkVariant));
    DisableAfterHit();
    return true;
}

float CirclingKnifesCollision::DamageAmount(const BasePerk* perk) const {
    const auto& manager = *PerkManager::Instance();
    float term = 0;
    switch (perkVariant) {
        case Perks::CirclingFire: term = manager.FireDamageModifier(); break;
        case Perks::CirclingPosion: term = TalentBoost(TalentIds::PerkElementalDmg); break;
        case Perks::CirclingElectric: term = manager.ElectricityDamageModifier(); break;
        case Perks::CirclingExplosive: term = manager.ExplosiveDamageModifier(); break;
        default: term = TalentBoost(TalentIds::PerkNonElementalDmg); break;
    }
    const float percentage = perk ? perk->GetPerkPercentage() : 0.0f;
    // The bonus is added to the perk's percentage, not multiplied with it: a base of 100, a
    // percentage of 0.5 and a term of 0.2 give 70.
    return GameManager::Instance()->DamageBase() * (percentage + term);
}

void CirclingKnifesCollision::DamageEnemy(platform::Ref<Enemy> enemy, BasePerk* perk) {
    if (!enemy) return;
    const float damage = DamageAmount(perk);
    switch (perkVariant) {
        case Perks::CirclingFire:
            PerkTargets::Hit(*enemy, damage, HeroDamageType::Normal, StatusAilment::BURN, true);
            PerkTargets::UpdateHealthBar();
            if (enemy->StatusEffect) enemy->StatusEffect->ApplyMinorBurn();
            break;
        case Perks::CirclingPosion:
            PerkTargets::Hit(*enemy, damage, HeroDamageType::Normal, StatusAilment::POISON, true);
            PerkTargets::UpdateHealthBar();
            if (enemy->StatusEffect) enemy->StatusEffect->ApplyMinorPoison();
            break;
        case Perks::CirclingElectric:
            PerkTargets::Hit(*enemy, damage, HeroDamageType::Normal, StatusAilment::LIGHTNING, true);
            if (enemy->StatusEffect) enemy->StatusEffect->ApplyMinorElectroe();
            // The splash comes before the health bar update, so one refresh covers all the hits.
            Splash(*enemy, damage, StatusAilment::LIGHTNING);
            PerkTargets::UpdateHealthBar();
            break;
        case Perks::CirclingExplosive:
            PerkTargets::Hit(*enemy, damage, HeroDamageType::Normal, StatusAilment::EXPLOSION, true);
            Splash(*enemy, damage, StatusAilment::EXPLOSION);
            PerkTargets::UpdateHealthBar();
            break;
        default:
            // The plain blade is the one that hits as a projectile and without an ailment.
            PerkTargets::Hit(*enemy, damage, HeroDamageType::Projectile, StatusAilment::NONE, true);
            PerkTargets::UpdateHealthBar();
            break;
    }
}

void CirclingKnifesCollision::Splash(Enemy& first, float damage, StatusAilment ailment) {
    // The box is centred on the blade, not on the enemy it struck. Others inside take the full
    // damage, undivided.
    const auto around = PerkTargets::EnemiesInBox(Owner().Position(), {3, 3, 3}, Owner().Rotation());
    // A single entry is taken to be the enemy already hit; in larger groups the comparison below
    // keeps it from being hit twice.
    if (around.size() <= 1) return;
    for (const auto& other : around)
        if (other && other.TryGet() != &first) PerkTargets::Hit(*other, damage, HeroDamageType::Normal, ailment, true);
}

void CirclingKnifesCollision::DisableAfterHit() {
    // Fire, poison and electric blades stay; the plain and explosive ones vanish for a while.
    if (perkVariant != Perks::Circling && perkVariant != Perks::CirclingExplosive) return;
    if (ChildMesh) ChildMesh->SetActive(false);
    if (ParticleSystem) ParticleSystem->SetActive(true);
    // The perk has to be told because its UpdatePerk is what shows the mesh again; the cast yields
    // null when no perk is active.
    if (auto* perk = dynamic_cast<CirclingPerk*>(PerkManager::Instance()->GetActivePerk(perkVariant)))
        perk->DisableObject(ChildMesh);
}

void RotationKnifes::OnUpdate() {
    // Multiplying on the right turns the object about its own up axis, separately from the orbit.
    Owner().SetLocalRotation(Owner().LocalRotation() *
                             glm::angleAxis(glm::radians(RotationSpeed * platform::Time::DeltaTime()), kUp));
}

}  // namespace game
