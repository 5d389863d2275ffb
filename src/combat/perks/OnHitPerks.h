#pragma once
// Perks that act on the enemy just hit or on the hero's own state. Burn, Poison and ElectricCharge put their status
// effect on the enemy the hero's perk machine names in "Hit Enemy"; Backstab raises the crit chance while the hero
// strikes an enemy from behind; LowHealthDMGIncrease (Adrenaline) raises the damage while health is low.

#include "combat/perks/BasePerk.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace platform {
class StateMachine;
}

namespace game {

/// The enemy named by the perk machine's "Hit Enemy"; none when it is empty or the machine is missing.
platform::Ref<platform::Object> HitEnemy(const platform::Ref<platform::StateMachine>& perkFSM);

/// Burn, Poison and ElectricCharge: one body that applies its effect at its share plus the element's modifier.
class StatusOnHitPerk : public BasePerk {
public:
    platform::Ref<platform::StateMachine> PerkFSM;

    void EnablePerk() override;
    void ActivatePerk() override;
    float GetPerkDataPercentageValueForTier(int tier) const override;
    float GetCurrentPerkDataPercentageValue() const override;

protected:
    using BasePerk::BasePerk;
    virtual float ElementModifier() const = 0;
    virtual void ApplyTo(class StatusEffect& effects, float percentage) const = 0;
};

class Burn final : public StatusOnHitPerk {
public:
    using StatusOnHitPerk::StatusOnHitPerk;

private:
    float ElementModifier() const override;
    void ApplyTo(StatusEffect& effects, float percentage) const override;
};

class Poison final : public StatusOnHitPerk {
public:
    using StatusOnHitPerk::StatusOnHitPerk;

private:
    float ElementModifier() const override;
    void ApplyTo(StatusEffect& effects, float percentage) const override;
};

class ElectricCharge final : public StatusOnHitPerk {
public:
    using StatusOnHitPerk::StatusOnHitPerk;

private:
    float ElementModifier() const override;
    void ApplyTo(StatusEffect& effects, float percentage) const override;
};

class Backstab final : public BasePerk {
public:
    using BasePerk::BasePerk;
    platform::Ref<platform::Object> Player;
    platform::Ref<platform::StateMachine> PerkFSM;

    void EnablePerk() override;
    /// Sets ConditionalTrigger when the hero and the hit enemy face within 90 degrees of each other.
    void CheckPerkOnHit() override;
};

class LowHealthDMGIncrease final : public BasePerk {
public:
    /// Makes the boost visual from its template, parked and hidden under the perk objects.
    explicit LowHealthDMGIncrease(game::PerkData data);
    platform::Ref<platform::Object> BoostFX;
    bool IsBoosted = false;

    void EnablePerk() override;
    void DisablePerk() override;
    float GetPerkDataPercentageValueForTier(int tier) const override;
    float GetCurrentPerkDataPercentageValue() const override;

private:
    void Evaluate();
    int healthListener_ = 0;
};

}  // namespace game
