#pragma once
// One weighted item table of "DropTableConfig", found by its tier key.

#include <vector>

#include "economy/loot/DropTableTiers.h"
#include "heroes/items/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

/// One weighted item of a table; a `Tier` of 0 lets the pointer's tier apply.
struct LootItemWeight {
    WeaponID Item = WeaponID{};
    int Weight = 0;
    int Tier = 0;

    JSON_FIELDS(LootItemWeight, Item, Weight, Tier);
};

struct DropTable {
    DropTableTiers TableTier = DropTableTiers::Common;
    std::vector<LootItemWeight> ItemList;
    DropTableAttributes TableAttribute = DropTableAttributes::Armour;  // descriptive; no lookup uses it

    JSON_FIELDS(DropTable, TableTier, ItemList, TableAttribute);
};

}  // namespace game
