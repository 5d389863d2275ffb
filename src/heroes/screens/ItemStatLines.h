#pragma once
// The stat lines of an owned item, as the details pop-up and the fusion view list them: one per stat table that
// the definition has, in a fixed order. Damage and health grow with the copy's level; the pop-up also applies the
// bonus of a copy at its tier's level cap, rounded up for display.

#include <vector>

#include "foundation/icons/StatsIdentifiers.h"
#include "heroes/items/Item.h"

namespace game {

struct ItemStatLine {
    StatsIdentifiers stat;
    float value;
    bool present;  // the table's value at the tier is above 0
};

std::vector<ItemStatLine> ItemStatLines(const Item& definition, int tier, int level, bool withCapBonus);

}  // namespace game
