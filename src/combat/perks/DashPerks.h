#pragma once
// Perks the hero's dash sets off: DashPlosion, an explosion around a point on the hero; DashTrail, a bomb dropped
// where the hero stands; DashProjectileSpawner (DashProjectile), a fan of fast missiles, one per stack.

#include <memory>

#include "combat/perks/BasePerk.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class BoxCollider;
}

namespace game {

class DashPlosion final : public BasePerk {
public:
    using BasePerk::BasePerk;
    platform::Ref<platform::Object> _dashPlosionPoint, _dashPlosionFX;
    float _maxDistance = 5;
    float _time = 3;
    float _currentTime = 0;
    bool _fxActive = false;

    void UpdatePerk() override;
    void EnablePerk() override;
    /// Explodes when the roll is above the chance (the stand-in tuning gives it no chance, so it always does).
    void ActivatePerk() override;
    /// Also ends the visual, so nothing touches the hero after the run.
    void DisablePerk() override;
    float GetPerkDataPercentageValueForTier(int tier) const override;
    float GetCurrentPerkDataPercentageValue() const override;

private:
    void EndVisual();
};

class DashTrail final : public BasePerk {
public:
    explicit DashTrail(game::PerkData data);
    std::unique_ptr<ObjectPooling> Bombs;
    int amountToPool = 6;

    void EnablePerk() override { CurrentStackCount = 1; }
    void ActivatePerk() override;
    void DisablePerk() override;
    float GetPerkDataPercentageValueForTier(int tier) const override;
    float GetCurrentPerkDataPercentageValue() const override;
};

class DashProjectileSpawner final : public BasePerk {
public:
    explicit DashProjectileSpawner(game::PerkData data);
    int amountToPool = 20;
    std::unique_ptr<ObjectPooling> ObjectPool;
    platform::Ref<platform::Object> FireSocket;
    float VAngle = 35;

    void EnablePerk() override;
    void ActivatePerk() override;
    void DisablePerk() override;
    /// The turn of missile `i` (from 1) of `count` about its vertical axis, in degrees.
    static float FanAngle(float halfWidth, int i, int count);
};

/// The missile: flies forward until it meets an enemy or has gone `maxDistance`, then shows its end and returns
/// to its pool 2 s later.
class DashProjectile : public platform::Component {
public:
    platform::Ref<platform::Object> Child;
    platform::Ref<platform::Object> ParticleSystem;
    float speed = 100;
    glm::vec3 startLocation{0};
    bool IsBeingDestroyed = false;
    platform::Ref<platform::BoxCollider> boxCollider;
    float maxDistance = 20;

    void OnEnable() override;
    void OnUpdate() override;

private:
    platform::Routine End(bool hit);
};

}  // namespace game
