#pragma once
// Which run stat a consumable changes (`Item::ConsumableType`).

#include "platform/json/Enum.h"

namespace game {

enum class ItemConsumableType {
    None = 0,
    AttackDamage = 1,
    CritChance = 2,
    CritDamage = 3,
    DamageReduction = 4,
    GoldDropChance = 5,
    AbilityRecharge = 6,
    Special = 7,
};
JSON_ENUM(ItemConsumableType, None, AttackDamage, CritChance, CritDamage, DamageReduction, GoldDropChance,
          AbilityRecharge, Special);

}  // namespace game
