#pragma once
// The kinds of shop catalogue rows, and the picture kinds that a row's product name picks for its tile.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class PurchaseType : std::int32_t {
    Coins = 0,
    Energy = 1,
    Chest = 2,
    SpecialOffer = 3,
    Gems = 4,
    Character = 5,
    StatBoostConsumables = 6,
    SpecialConsumables = 7,
};
JSON_ENUM(PurchaseType, Coins, Energy, Chest, SpecialOffer, Gems, Character, StatBoostConsumables, SpecialConsumables);

enum class StoreGoldTypes : std::int32_t { gold0 = 0, gold1 = 1, gold2 = 2 };
JSON_ENUM(StoreGoldTypes, gold0, gold1, gold2);

enum class StoreGemTypes : std::int32_t { gems0 = 0, gems1 = 1, gems2 = 2, gems3 = 3, gems4 = 4, gems5 = 5 };
JSON_ENUM(StoreGemTypes, gems0, gems1, gems2, gems3, gems4, gems5);

enum class StoreChestTypes : std::int32_t { StoreChestBasic = 0, StoreChestGreat = 1 };
JSON_ENUM(StoreChestTypes, StoreChestBasic, StoreChestGreat);

}  // namespace game
