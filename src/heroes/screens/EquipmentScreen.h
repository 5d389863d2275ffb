#pragma once
// The equipment screen: the hero's equipped slots and the grid of owned items.
//
// TODO(#10): the screen itself; these two are what the profile's item operations ask of it.

#include "heroes/items/PlayerItem.h"
#include "platform/scene/Component.h"

namespace game {

class EquipmentScreen : public platform::Component {
public:
    /// Removes the item's icon from the inventory grid and forgets it; nothing when the grid has no icon for it.
    void RemoveItemFromInventory(const PlayerItem& /*item*/) {}  // TODO(#10)
    /// Removes the icon in the equipped slot of the item's subtype.
    void RemoveItemFromEquipped(const PlayerItem& /*item*/) {}  // TODO(#10)
};

}  // namespace game
