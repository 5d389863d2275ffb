#pragma once
// The perks whose only behaviour is a value that grows with the stacks held: the percent value (or, for Ice, the
// chance) times the stacks now, or times the tier on a card. Who reads each value: the perk manager's stat sums,
// the kill heal (BloodThirst), the kill stun (DeathStun's cards) and the freeze roll (Ice).

#include "combat/perks/BasePerk.h"

namespace game {

/// A perk whose percent value is PercentValue per stack.
class StackedPercentPerk : public BasePerk {
public:
    using BasePerk::BasePerk;
    float GetPerkDataPercentageValueForTier(int tier) const override {
        return PerkData.PercentValue * static_cast<float>(tier);
    }
    float GetCurrentPerkDataPercentageValue() const override {
        return PerkData.PercentValue * static_cast<float>(CurrentStackCount);
    }
};

class DamageIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class CritChanceIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class CritDamageIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class IncreaseMaxHpPerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class BloodThirstPerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class FireDamageIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class ElectricDamageIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class ExplosiveDamageIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class PosionDamageIncreasePerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};
class DeathStunPerk final : public StackedPercentPerk {
    using StackedPercentPerk::StackedPercentPerk;
};

/// The freeze chance: Chance per stack, plus the trigger talent.
class IcePerk final : public BasePerk {
public:
    using BasePerk::BasePerk;
    float GetPerkDataChanceForTier(int tier) const override {
        return PerkData.Chance * static_cast<float>(tier) + TriggerChanceBoost();
    }
    float GetCurrentPerkDataChance() const override {
        return PerkData.Chance * static_cast<float>(CurrentStackCount) + TriggerChanceBoost();
    }
};

}  // namespace game
