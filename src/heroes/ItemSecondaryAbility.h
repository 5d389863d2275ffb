#pragma once
// The secondary attack of an item (`Item::SecondaryAbility`).

#include "platform/json/Enum.h"

namespace game {

enum class ItemSecondaryAbility { Bow = 0, Pierce = 1, CrossBow = 2, Spin = 3, Daggers = 4, None = 5 };
JSON_ENUM(ItemSecondaryAbility, Bow, Pierce, CrossBow, Spin, Daggers, None);

}  // namespace game
