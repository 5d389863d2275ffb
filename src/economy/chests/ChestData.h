#pragma once
// One row of the chest table: the chances and ranges of the gold, item and upgrade-material roll, the drop tables
// the item comes from, and the health pick-ups a level chest throws. A value, copied out of the table.

#include <optional>
#include <vector>

#include "economy/chests/ChestTypes.h"
#include "economy/loot/DropTablePointer.h"
#include "platform/json/Fields.h"

namespace game {

struct ChestData {
    ChestTypes ChestType = ChestTypes::CommonChest;
    int ItemDropChance = 0;  // percent
    int GoldDropChance = 0;  // percent
    int MinGold = 0;         // a level chest rolls only when it is 1 or more
    int MaxGold = 0;
    std::optional<std::vector<DropTablePointer>> DropTableOds;  // none: the item part gives nothing
    int UpgradeDropChance = 0;                                  // percent
    int MinUpgradeMaterials = 0;
    int MaxUpgradeMaterials = 0;
    bool ShouldDropHealth = false;
    int HealthDropAmount = 0;

    JSON_FIELDS(ChestData, ChestType, ItemDropChance, GoldDropChance, MinGold, MaxGold, DropTableOds, UpgradeDropChance,
                MinUpgradeMaterials, MaxUpgradeMaterials, ShouldDropHealth, HealthDropAmount);
};

}  // namespace game
