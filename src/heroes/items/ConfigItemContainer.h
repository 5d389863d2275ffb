#pragma once
// The item definitions as one tuning key carries them. A key whose container has no list (absent or null) ends the
// reading of a split table; an empty list does not.

#include <memory>
#include <optional>
#include <vector>

#include "heroes/items/Item.h"

namespace game {

struct ConfigItemContainer {
    std::optional<std::vector<std::shared_ptr<Item>>> InventoryList;

    JSON_FIELDS(ConfigItemContainer, InventoryList);
};

}  // namespace game
