#pragma once
// The biomes of the levels. A night biome uses its day biome's content group; content labels are the member names.

#include "platform/json/Enum.h"

namespace game {

enum class Level {
    UNDEFINED = 0,
    Forest = 1,
    Desert = 2,
    Jungle = 3,
    Graveyeard = 4,
    Castle = 5,
    DesertNight = 6,
    JungleNight = 7,
    GraveyeardNight = 8,
    CastleNight = 9,
    Ramparts = 12,
};
JSON_ENUM(Level, UNDEFINED, Forest, Desert, Jungle, Graveyeard, Castle, DesertNight, JungleNight, GraveyeardNight,
          CastleNight, Ramparts);

}  // namespace game
