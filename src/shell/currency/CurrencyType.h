#pragma once
// The kinds of the currency fly-in: what flies and which top-bar counter it flies to.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class CurrencyType : std::int32_t {
    GEM = 0,
    GOLD = 1,
    ENERGY = 2,
    XP = 3,
};
JSON_ENUM(CurrencyType, GEM, GOLD, ENERGY, XP);

}  // namespace game
