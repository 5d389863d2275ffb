#pragma once
// One item of a reward: the item id, how many (stackable kinds) and the tier (single items).

#include "heroes/WeaponID.h"
#include "platform/json/Fields.h"

namespace game {

struct ItemReward {
    WeaponID WeaponType = WeaponID::Weapon5;
    int amount = 0;
    int Tier = 0;

    JSON_FIELDS(ItemReward, WeaponType, amount, Tier);
};

}  // namespace game
