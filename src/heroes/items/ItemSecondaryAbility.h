#pragma once
// The secondary attacks a run can be played with (`Item::SecondaryAbility`).

#include "platform/json/Enum.h"

namespace game {

enum class ItemSecondaryAbility {
    Bow = 0,
    Pierce = 1,
    CrossBow = 2,
    Spin = 3,
    Daggers = 4,
    None = 5,
};
JSON_ENUM(ItemSecondaryAbility, Bow, Pierce, CrossBow, Spin, Daggers, None);

}  // namespace game
