#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

std::vector<std::shared_ptr<PlayerItem>> ProfileManager::ActiveItems() {
    if (!PlayerPersistence) return {};
    return PlayerPersistence->Inventory().GetEquippedItems();
}

// TODO(#6): the item operations (equip, unequip, upgrade, fuse, dissolve, spend, grants).

}  // namespace game
