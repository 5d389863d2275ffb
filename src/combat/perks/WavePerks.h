#pragma once
// Elemental waves sent out from the hero on a chance roll: each hurts every enemy near two points along its path
// (three at the last stack); more stacks make it wider. Four kinds share one body and one wave component.

#include <memory>
#include <string>

#include "combat/damage/StatusAilment.h"
#include "combat/perks/BasePerk.h"
#include "foundation/pooling/ObjectPooling.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

class WavePerk : public BasePerk {
public:
    WavePerk(game::PerkData data, const std::string& waveTemplate);
    std::unique_ptr<ObjectPooling> ObjectPool;
    int maxToPool = 3;

    void ActivatePerk() override;
    void SpawnWave();

private:
    glm::vec3 templateScale_{1};
};

class FireWave final : public WavePerk {
public:
    explicit FireWave(game::PerkData data) : WavePerk(std::move(data), "FireWave") {}
};
class ElectricWave final : public WavePerk {
public:
    explicit ElectricWave(game::PerkData data) : WavePerk(std::move(data), "ElectricWave") {}
};
class ExplosiveWave final : public WavePerk {
public:
    explicit ExplosiveWave(game::PerkData data) : WavePerk(std::move(data), "ExplosiveWave") {}
};
class PoisonWave final : public WavePerk {
public:
    explicit PoisonWave(game::PerkData data) : WavePerk(std::move(data), "PoisonWave") {}
};

class WaveProjectileCollision : public platform::Component {
public:
    platform::Ref<platform::Object> startPoint, endPoint, tier5EndPoint;
    StatusAilment damageType = StatusAilment::BURN;
    /// Built on at each launch of this pooled wave: the element's damage plus a tenth of the last amount per stack.
    float damageAmount = 1;
    float damageRadius = 2.5f;
    float damageRadiusModifier = 1;
    int tier = 1;

    void OnEnable() override;
    /// The damage of one hit of this element now, before the carried share.
    float ElementDamage() const;

private:
    platform::Routine Run();
    void HitAt(const platform::Ref<platform::Object>& point, float radius);
};

}  // namespace game
