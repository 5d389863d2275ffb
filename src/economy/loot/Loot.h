#pragma once
// The result of a loot roll, and a run's running loot: owned items granted, material counts and coins. Everything
// in it has already been credited to the profile by the roll that made it.

#include <map>
#include <memory>
#include <vector>

#include "heroes/items/WeaponID.h"

namespace game {

struct PlayerItem;

struct Loot {
    std::vector<std::shared_ptr<PlayerItem>> ItemList;
    std::map<WeaponID, int> UpgradeList;
    int goldAmount = 0;
};

/// The copy of the running loot that the run screen's counters read; each item is marked once presented.
struct LootUI {
    std::vector<std::pair<std::shared_ptr<PlayerItem>, bool>> ItemList;  // in the order found
    std::map<WeaponID, int> UpgradeList;
    int goldAmount = 0;
};

/// An item drawn from a drop table; `None` with tier 0 is no item.
struct ItemAndTier {
    WeaponID Id = WeaponID::None;
    int Tier = 0;
    auto operator<=>(const ItemAndTier&) const = default;
};

/// A material drawn, with its amount.
struct UpgradeAmount {
    WeaponID Id = WeaponID::None;
    int amount = 0;
};

}  // namespace game
