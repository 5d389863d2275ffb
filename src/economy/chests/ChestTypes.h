#pragma once
// The chest kinds, by which every other table names a chest, and the kinds of the fairy and devil tiles'
// encounters. `ChestConfig` has aliases.

#include <cstdint>

#include "platform/json/Enum.h"

namespace game {

enum class ChestTypes : std::int32_t {
    CommonChest = 0,  // also what a missing table row reads as
    GreatChest = 1,
    RareChest = 2,
    EpicChest = 3,
    LegendaryChest = 4,
    ArtifactChest = 5,
    TutorialChest = 6,
    TutorialChest2 = 7,  // looked up as TutorialChest2Repeated once the campaign stage is not 1
    TutorialChest2Repeated = 8,
    none = 9,  // no chest
    UnnamedChest1 = 10,
    UnnamedChest2 = 11,
    ShopCommonChest1 = 12,
    ShopRareChest1 = 13,
};
JSON_ENUM(ChestTypes, CommonChest, GreatChest, RareChest, EpicChest, LegendaryChest, ArtifactChest, TutorialChest,
          TutorialChest2, TutorialChest2Repeated, none, UnnamedChest1, UnnamedChest2, ShopCommonChest1, ShopRareChest1);

enum class FairyType : std::int32_t { Roulette = 0, Trader = 1, Devil = 2, Fairy = 3 };
JSON_ENUM(FairyType, Roulette, Trader, Devil, Fairy);

}  // namespace game
