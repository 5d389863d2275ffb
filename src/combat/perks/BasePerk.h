#pragma once
// The behaviour object of one perk kind. The perk manager builds one per kind (but `Heal`) when the perk table is
// read, owns it for the app's lifetime and enables and disables it as the perk is taken and lost, run after run.
// A perk is active while it holds stacks: EnablePerk gives the first, AddToStack the next ones up to MaxStackCount,
// DisablePerk takes them all.
//
// The value operations come in two forms: the current one, for the stacks held now, and one for a tier (a number
// of stacks), for the cards that show what taking the perk would give. The base answers the record's values;
// stat perks scale them by stacks. Every chance includes the perk-trigger talent, read at each call.

#include "combat/perks/PerkData.h"

namespace game {

class BasePerk {
public:
    explicit BasePerk(game::PerkData data);
    virtual ~BasePerk() = default;
    BasePerk(const BasePerk&) = delete;
    BasePerk& operator=(const BasePerk&) = delete;

    int MaxStackCount = 1;
    int CurrentStackCount = 0;
    float PerkDuration = 0;
    float PerkChance = 0;
    game::PerkData PerkData;
    /// Set by an on-hit check when its condition holds for the hit being computed.
    bool ConditionalTrigger = false;

    virtual void UpdatePerk() {}
    virtual void EnablePerk() { CurrentStackCount = 1; }
    virtual void ActivatePerk() {}
    virtual void ActivateNewStack() {}
    virtual void CheckPerkOnHit() {}
    virtual void DisablePerk() { CurrentStackCount = 0; }
    virtual float GetPerkPercentage() const { return PerkData.PercentValue; }
    virtual float GetPerkDataPercentageValueForTier(int /*tier*/) const { return PerkData.PercentValue; }
    virtual float GetCurrentPerkDataPercentageValue() const { return PerkData.PercentValue; }
    virtual float GetPerkDataPercentageValue2ForTier(int /*tier*/) const { return PerkData.PercentValue2; }
    virtual float GetCurrentPerkDataPercentageValue2() const { return PerkData.PercentValue2; }
    virtual float GetPerkDataDurationForTier(int /*tier*/) const { return PerkData.Duration; }
    virtual float GetCurrentPerkDataDuration() const { return PerkData.Duration; }
    virtual float GetPerkDataChanceForTier(int /*tier*/) const { return PerkData.Chance + TriggerChanceBoost(); }
    virtual float GetCurrentPerkDataChance() const { return PerkData.Chance + TriggerChanceBoost(); }

    /// One more stack, unless the perk holds its most already.
    void AddToStack();
    float GetPerkDataStacksLeft() const { return static_cast<float>(PerkData.MaxStack - CurrentStackCount); }
    float GetPerkDataStack() const { return static_cast<float>(CurrentStackCount); }

    /// The perk-trigger-chance talent's boost now.
    static float TriggerChanceBoost();
};

}  // namespace game
