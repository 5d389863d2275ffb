#pragma once
// One item that a shop row gives: id, tier and amount.

#include "heroes/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

struct ShopItem {
    WeaponID id = WeaponID::Weapon5;
    int tier = 0;
    int amount = 0;

    JSON_FIELDS(ShopItem, id, tier, amount);
};

}  // namespace game
