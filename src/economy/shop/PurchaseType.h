#pragma once
// The kind of a shop catalogue row.

#include "platform/json/Enum.h"

namespace game {

enum class PurchaseType {
    Coins = 0,
    Energy = 1,
    Chest = 2,
    SpecialOffer = 3,
    Gems = 4,
    Character = 5,
    StatBoostConsumables = 6,
    SpecialConsumables = 7,
};
JSON_ENUM(PurchaseType, Coins, Energy, Chest, SpecialOffer, Gems, Character, StatBoostConsumables,
          SpecialConsumables);

}  // namespace game
