#pragma once
// Potions: the boost of the equipped one, spending one, and the counts of the two potions used straight from the
// inventory (revive and hero energy).
//
// TODO(#9): GetConsumableModifier and the equipped consumable's spending (UseOneConsumable(None)).

#include "foundation/Singleton.h"
#include "heroes/items/WeaponID.h"

namespace game {

class ConsumableManager : public Singleton::DoNotDestroy<ConsumableManager> {
public:
    /// Spends one potion of that id from the inventory; `None` stands for the equipped consumable.
    static void UseOneConsumable(WeaponID consumableName);
    /// Revive potions held.
    static int AmountOfReviveConsumambles();
    /// Hero energy potions held.
    static int GetAmountOfFatigueConsumambles();
};

}  // namespace game
