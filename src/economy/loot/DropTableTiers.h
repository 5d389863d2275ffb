#pragma once
// The keys of the drop tables and their descriptive attribute. A table key may also be a number outside the named
// members: the table under 16 is the upgrade-material table of early players. `LootManager` has aliases.

#include "platform/json/Enum.h"

namespace game {

enum class DropTableTiers {
    Common = 0,
    Great = 1,
    Rare = 2,
    Epic = 3,
    Legendary = 4,
    Artifact = 5,
    UpgradeScrolls = 6,
    Tutorial = 7,
};
JSON_ENUM(DropTableTiers, Common, Great, Rare, Epic, Legendary, Artifact, UpgradeScrolls, Tutorial);

/// The upgrade-material table that players up to campaign stage 2 draw from; it has no member name.
inline constexpr DropTableTiers EarlyUpgradeMaterialTable = static_cast<DropTableTiers>(16);

enum class DropTableAttributes { Armour = 0, CommonWeapon = 1, UniqueWeapon = 2, Misc = 3 };
JSON_ENUM(DropTableAttributes, Armour, CommonWeapon, UniqueWeapon, Misc);

}  // namespace game
