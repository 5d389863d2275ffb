#pragma once
// The chest kinds (`ChestConfig::ChestTypes`): the level chests, the tutorial chests, `none` for no chest, and
// the kinds that include the shop chests.

#include "platform/json/Enum.h"

namespace game {

enum class ChestTypes {
    CommonChest = 0,
    GreatChest = 1,
    RareChest = 2,
    EpicChest = 3,
    LegendaryChest = 4,
    ArtifactChest = 5,
    TutorialChest = 6,
    TutorialChest2 = 7,
    TutorialChest2Repeated = 8,
    none = 9,
    UnnamedChest1 = 10,
    UnnamedChest2 = 11,
    ShopCommonChest1 = 12,
    ShopRareChest1 = 13,
};
JSON_ENUM(ChestTypes, CommonChest, GreatChest, RareChest, EpicChest, LegendaryChest, ArtifactChest, TutorialChest,
          TutorialChest2, TutorialChest2Repeated, none, UnnamedChest1, UnnamedChest2, ShopCommonChest1, ShopRareChest1);

}  // namespace game
