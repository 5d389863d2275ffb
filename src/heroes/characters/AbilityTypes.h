#pragma once
// The hero abilities that prestige tiers bring. `Locked` means the hero has no usable ability.

#include "platform/json/Enum.h"

namespace game {

enum class AbilityTypes {
    RangedExplosion = 0,
    RangedExplosion2 = 1,
    Invincibility = 2,
    Invincibility2 = 3,
    KnockBack = 4,
    KnockBack2 = 5,
    Electricity1 = 6,
    Electricity2 = 7,
    Rage1 = 8,
    Rage2 = 9,
    Locked = 10,
};
JSON_ENUM(AbilityTypes, RangedExplosion, RangedExplosion2, Invincibility, Invincibility2, KnockBack, KnockBack2,
          Electricity1, Electricity2, Rage1, Rage2, Locked);

}  // namespace game
