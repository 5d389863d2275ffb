#pragma once
// The weapon class of a primary weapon (`Item::Class`). `Spear`, `Sword2h`, `Axe2h` and `Katana` are held in both
// hands, so a hero carrying one holds nothing in the shield slot.

#include "platform/json/Enum.h"

namespace game {

enum class ItemClass {
    Sword = 0,
    Spear = 1,
    Sword2h = 2,
    Axe2h = 3,
    DualBlade = 4,
    Katana = 5,
    None = 6,
};
JSON_ENUM(ItemClass, Sword, Spear, Sword2h, Axe2h, DualBlade, Katana, None);

/// True for the classes that take both hands.
constexpr bool IsTwoHanded(ItemClass weaponClass) {
    return weaponClass == ItemClass::Spear || weaponClass == ItemClass::Sword2h || weaponClass == ItemClass::Axe2h ||
           weaponClass == ItemClass::Katana;
}

}  // namespace game
