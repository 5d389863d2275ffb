/*
 * Launches a pooled wave from the hero when a chance roll passes and lets the wave strike enemies
 * on a timer. The perk side takes a copy from its pool, places, turns and sizes it, hands it the
 * stack count and switches it on last. The collision component starts its routine when enabled,
 * works out the damage once for the launch, hits its points in turn and then switches its object
 * off. Nothing is destroyed between launches, so a copy keeps its fields from one launch to the
 * next.
 */
#include "combat/perks/WavePerks.h"

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkRolls.h"
#include "combat/perks/PerkTargets.h"
#include "combat/perks/StatusEffect.h"
#include "levelruns/GameManager.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"

namespace game {

namespace {

platform::Ref<platform::Object> FirstChild(const platform::Object& object) {
    platform::Ref<platform::Object> first;
    object.ForEachChild([&](platform::Object& child) {
        if (!first) first = platform::Ref<platform::Object>(&child);
    });
    return first;
}

}  // namespace

// The default of maxToPool is already set when this body runs, so the pool is built with 3. If the
// manager has no template of that name, ObjectPool stays null and SpawnWave does nothing.
WavePerk::WavePerk(game::PerkData data, const std::string& waveTemplate) : BasePerk(std::move(data)) {
    auto& manager = *PerkManager::Instance();
    if (const platform::Template* wave = manager.GetAdditionalPrefab(waveTemplate)) {
        ObjectPool = std::make_unique<ObjectPooling>(*wave, manager.PerkObject, maxToPool);
        // The size is read from the first child of a fresh copy, before SpawnWave has rescaled
        // one. With an empty pool or a childless copy it stays at 1 on each axis.
        if (!ObjectPool->ObjectPool.empty())
            if (auto body = FirstChild(*ObjectPool->ObjectPool.front())) templateScale_ = body->LocalScale();
    }
}

void WavePerk::ActivatePerk() {
    if (PerkRolls::PassesWholePercent(PerkChance)) SpawnWave();
}

void WavePerk::SpawnWave() {
    auto game = GameManager::Instance();
    if (!ObjectPool || !game || !game->PlayerObject) return;
    auto wave = ObjectPool->GetPooledObject();
    if (!wave) return;
    wave->SetPosition(game->PlayerObject->Position());
    // The facing comes from the hero's first child, not from the hero object itself.
    if (auto model = FirstChild(*game->PlayerObject)) wave->SetRotation(model->Rotation());
    if (auto collision = wave->Get<WaveProjectileCollision>()) collision->tier = CurrentStackCount;
    if (auto body = FirstChild(*wave)) {
        // Each stack past the first adds 0.15 to the width: 3 stacks give 1.3. Exactly 5 stacks
        // give 1.6 in width and also 1.6 in depth.
        const int stacks = CurrentStackCount;
        // One stack takes the template's size, so a wave widened by an earlier holding is narrow again.
        body->SetLocalScale(stacks > 1
                                ? glm::vec3(1 + 0.15f * static_cast<float>(stacks - 1), 1, stacks == 5 ? 1.6f : 1)
                                : templateScale_);
    }
    // Activation must stay last, because the wave's routine starts from OnEnable and works with
    // the tier and placement written above.
    wave->SetActive(true);
}

// Multiplies the base damage by the sum of the perk's own percentage and the element's modifier:
// base 100, percentage 0.5 and modifier 0.1 give 60. A wave perk that is not active adds 0,
// leaving the modifier alone.
float WaveProjectileCollision::ElementDamage() const {
    const auto& manager = *PerkManager::Instance();
    Perks held = Perks::ExplosiveWave;
    float modifier = 0;
    switch (damageType) {
        case StatusAilment::BURN:
            held = Perks::FireWave;
            modifier = manager.FireDamageModifier();
            break;
        case StatusAilment::LIGHTNING:
            held = Perks::ElectricWave;
            modifier = manager.ElectricityDamageModifier();
            break;
        case StatusAilment::POISON:
            held = Perks::PoisonWave;
            modifier = manager.PoisonDamageModifier();
            break;
        default: modifier = manager.ExplosiveDamageModifier(); break;
    }
    const BasePerk* perk = manager.GetActivePerk(held);
    return GameManager::Instance()->DamageBase() * ((perk ? perk->GetPerkPercentage() : 0.0f) + modifier);
}

void WaveProjectileCollision::OnEnable() {
    StartRoutine(Run());
}

platform::Routine WaveProjectileCollision::Run() {
    co_await platform::Seconds(0.2f);
    if (auto parent = Owner().Parent()) damageRadiusModifier = parent->LocalScale().x;
    // The damageAmount on the right is still the previous launch's value. With 60 from the element
    // and tier 2, a fresh wave gets 60 + 0.2 * 1 = 60.2, and its next launch 60 + 0.2 * 60.2 =
    // 72.04.
    damageAmount = ElementDamage() + 0.1f * static_cast<float>(tier) * damageAmount;
    HitAt(startPoint, damageRadius * damageRadiusModifier);
    co_await platform::Seconds(0.25f);
    HitAt(endPoint, damageRadius * damageRadiusModifier - 0.5f);
    co_await platform::Seconds(0.3f);
    // Only tier 5 waits the extra 0.2 s and strikes a third time, 0.95 s after launch; lower tiers
    // end at 0.75 s.
    if (tier == 5) {
        co_await platform::Seconds(0.2f);
        HitAt(tier5EndPoint, damageRadius * damageRadiusModifier - 0.5f);
    }
    Owner().SetActive(false);
}

void WaveProjectileCollision::HitAt(const platform::Ref<platform::Object>& point, float radius) {
    if (!point) return;
    static const int enemyLayer = platform::Layers::NameToLayer("Enemy");
    const auto colliders =
        platform::Physics::OverlapSphere(point->Position(), radius, platform::LayerMask::Of(enemyLayer));
    if (colliders.empty()) return;
    for (const auto& collider : colliders) {
        if (!collider) continue;
        auto enemy = PerkTargets::EnemyOf(collider->Owner());
        if (!enemy) continue;
        // The element reaches the enemy through this call and the minor ailments below, since Hit
        // itself is given NONE. Damage types other than the three tested add no minor ailment.
        enemy->SetNextStatusDMG(damageType);
        if (enemy->StatusEffect) {
            if (damageType == StatusAilment::POISON) enemy->StatusEffect->ApplyMinorPoison();
            if (damageType == StatusAilment::LIGHTNING) enemy->StatusEffect->ApplyMinorElectroe();
            if (damageType == StatusAilment::BURN) enemy->StatusEffect->ApplyMinorBurn();
        }
        PerkTargets::Hit(*enemy, damageAmount, HeroDamageType::Normal, StatusAilment::NONE, true);
    }
    // One update after the loop covers all the hits of this strike.
    PerkTargets::UpdateHealthBar();
}

}  // namespace game
