#pragma once
// The kind of an arena's tile.

#include "platform/json/Enum.h"

namespace game {

enum class TileType { Combat = 0, Chest = 1, Devil = 2, Fairy = 3, Boss = 4 };
JSON_ENUM(TileType, Combat, Chest, Devil, Fairy, Boss);

}  // namespace game
