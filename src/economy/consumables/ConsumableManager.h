#pragma once
// Potions: the boost of the consumable the hero has equipped, the spending of potions, and the counts of the two
// potions used straight from the inventory (revive and hero energy). A boost applies from the moment the potion is
// equipped; one potion of the equipped stack is spent each time the player leaves a run for the menu. Kept for the
// whole app run; the stacks themselves live in the stored inventory.

#include <memory>

#include "foundation/Singleton.h"
#include "heroes/items/ItemConsumableType.h"
#include "heroes/items/WeaponID.h"

namespace game {

struct PlayerItem;

class ConsumableManager : public Singleton::DoNotDestroy<ConsumableManager> {
public:
    /// The equipped consumable's modifier when its kind is `consumableType`; 0 otherwise, with none equipped and in
    /// the hero try-out level.
    float GetConsumableModifier(ItemConsumableType consumableType) const;
    /// Spends one potion. `None` spends from the equipped stack (taking it off the hero when it holds the last
    /// one); the revive and hero energy potions spend from their inventory stack; any other id does nothing.
    void UseOneConsumable(WeaponID consumableName);
    /// How many revive potions the player holds.
    int AmountOfReviveConsumambles() const;
    /// How many hero energy potions the player holds.
    int GetAmountOfFatigueConsumambles() const;

    /// The first equipped item of the consumable kind; none when the hero wears no potion.
    static std::shared_ptr<PlayerItem> EquippedConsumable();
};

}  // namespace game
