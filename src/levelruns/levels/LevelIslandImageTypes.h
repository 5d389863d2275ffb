#pragma once
// The declared type of a stage's biome and of the level select's island pictures. Its numbers share one number
// space with `Level` (1 is `Forest`, 4 is `Graveyeard`), so readers compare or convert the number, never the name;
// the night biomes 6 to 9 have no name here and are written as numbers. `NewLevelSelect` has an alias.

#include "platform/json/Enum.h"

namespace game {

enum class LevelIslandImageTypes {
    Village = 1,
    Desert = 2,
    Jungle = 3,
    VillageNight = 4,
    Castle = 5,
    Ramparts = 12,
    ComingSoon = 14,
};
JSON_ENUM(LevelIslandImageTypes, Village, Desert, Jungle, VillageNight, Castle, Ramparts, ComingSoon);

}  // namespace game
