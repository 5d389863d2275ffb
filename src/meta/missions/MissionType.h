#pragma once
// The kind of an idle mission, also the key of a hero's mission success modifier.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class MissionType : std::int32_t {
    UNDEFINED = 0,
    Default = 1,
    Combat = 2,
    Diplomatic = 3,
    Labor = 4,
    Trade = 5,
    Seduction = 6,
};
JSON_ENUM(MissionType, UNDEFINED, Default, Combat, Diplomatic, Labor, Trade, Seduction);

}  // namespace game
