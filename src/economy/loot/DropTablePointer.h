#pragma once
// A weighted reference to a drop table, with the item tier it gives. Chests, stages and enemy kinds name their
// loot through lists of these rather than through items.

#include "economy/loot/DropTableTiers.h"
#include "platform/json/Fields.h"

namespace game {

struct DropTablePointer {
    DropTableTiers Table = DropTableTiers::Common;
    int Weight = 0;
    int Tier = 0;  // 0 means tier 1
    DropTableAttributes Attribute = DropTableAttributes::Armour;

    JSON_FIELDS(DropTablePointer, Table, Weight, Tier, Attribute);
};

}  // namespace game
