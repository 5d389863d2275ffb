#pragma once
// The status effects every enemy carries. Burn, poison and bleed deal a share of the hero's damage every half
// second for five seconds; electrocute deals one hit at once and jumps once to every enemy nearby. Each effect owns
// a visual shown while it runs; burn, poison and electrocute also have a short "minor" form that only shows the
// visual (for attacks that deal their own damage). Re-applying an effect restarts it at the newest share; kinds
// never stack, but run side by side. `StatusEffect` is the hub other code calls.

#include "combat/damage/StatusAilment.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace game {

class Enemy;

/// Burn, poison and bleed: one layout, a kind of its own.
class DamageOverTimeEffect : public platform::Component {
public:
    platform::Ref<Enemy> _Enemy;
    platform::Ref<platform::Object> Visual;
    float _time = 5;
    float _currentTime = 0;
    float _subTime = 0.5f;
    float _currentSubTime = 0;
    float _percentage = 0;
    bool _isActive = false;
    bool MinorActive = false;

    void OnUpdate() override;
    void OnDisable() override;

protected:
    explicit DamageOverTimeEffect(StatusAilment kind, float percentage = 0) : _percentage(percentage), kind_(kind) {}
    void Apply(float percentage);
    void ApplyMinorVisual();
    /// The share added to `_percentage` at each tick, read then.
    virtual float Term() const = 0;

private:
    platform::Routine MinorVisual();
    void EndMinor();
    void SetVisual(bool shown);
    StatusAilment kind_;
};

class BurnEffect : public DamageOverTimeEffect {
public:
    BurnEffect() : DamageOverTimeEffect(StatusAilment::BURN) {}
    void ApplyBurn(float percentage) { Apply(percentage); }
    void ApplyMinorBurnVisual() { ApplyMinorVisual(); }

protected:
    float Term() const override;
};

class PoisonEffect : public DamageOverTimeEffect {
public:
    PoisonEffect() : DamageOverTimeEffect(StatusAilment::POISON) {}
    void ApplyPoison(float percentage);
    void ApplyMinorPoisonVisual() { ApplyMinorVisual(); }

protected:
    float Term() const override;
};

class BleedEffect : public DamageOverTimeEffect {
public:
    BleedEffect() : DamageOverTimeEffect(StatusAilment::BLEED, 0.35f) {}
    void ApplyBleed() { Apply(_percentage); }

protected:
    float Term() const override;
};

class ElectrocuteEffect : public platform::Component {
public:
    platform::Ref<Enemy> _Enemy;
    platform::Ref<platform::Object> _ElectricVFX;
    float _time = 0.75f;
    float _currentTime = 0;
    float _maxDistance = 5;
    bool _isActive = false;
    bool _minorElectricActive = false;

    void OnUpdate() override;
    void OnDisable() override;
    /// Hits the enemy with `percentage` of the hero's damage; with `enabler`, every other live enemy of the arena
    /// within reach too, once.
    void ApplyElectrocute(float percentage, bool enabler);
    void ApplyMinorElectrocuteVisual();

private:
    platform::Routine MinorVisual();
    void EndMinor();
};

class StatusEffect : public platform::Component {
public:
    platform::Ref<BurnEffect> _BurnEffect;
    platform::Ref<ElectrocuteEffect> _ElectroEffect;
    platform::Ref<BleedEffect> _BleedEffect;
    platform::Ref<PoisonEffect> _Poisoneffect;

    void ApplyBurn(float percentage);
    void ApplyPoison(float percentage);
    void ApplyBleed();
    void ApplyElectro(float percentage, bool enabler);
    void ApplyMinorBurn();
    void ApplyMinorPoison();
    void ApplyMinorElectroe();

private:
    bool HasPoison() const;
};

}  // namespace game
