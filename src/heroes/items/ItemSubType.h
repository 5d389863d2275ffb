#pragma once
// The equipment slot or material kind of an item (`Item::SubType`). A hero has nine slots: `PrimaryWeapon`,
// `SecondaryWeapon` (the shield), `Glove`, `Helmet`, `UpperBody`, `LowerBody`, `Shoes`, `Ring` and `Consumable`.

#include "platform/json/Enum.h"

namespace game {

enum class ItemSubType {
    PrimaryWeapon = 0,
    SecondaryWeapon = 1,
    Glove = 2,
    Helmet = 3,
    UpperBody = 4,
    LowerBody = 5,
    Shoes = 6,
    Ring = 7,
    ArmorUpgrade = 8,
    WeaponUpgrade = 9,
    TalentToken = 10,
    ChestKey = 11,
    Consumable = 12,
    CharacterToken = 13,
};
JSON_ENUM(ItemSubType, PrimaryWeapon, SecondaryWeapon, Glove, Helmet, UpperBody, LowerBody, Shoes, Ring, ArmorUpgrade,
          WeaponUpgrade, TalentToken, ChestKey, Consumable, CharacterToken);

}  // namespace game
