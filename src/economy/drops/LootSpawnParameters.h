#pragma once
// How many coin or gem particles a death shows from an amount upward; tables of it are in ascending MinThreshold.

namespace game {

struct LootSpawnParameters {
    int MinThreshold = 0;
    int AmountToSpawn = 0;
};

}  // namespace game
