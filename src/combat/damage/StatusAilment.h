#pragma once
// The ailment that colours a damage number; damage sources set it on the enemy just before they deal damage.

#include "platform/json/Enum.h"

namespace game {

enum class StatusAilment { BURN = 0, LIGHTNING = 1, EXPLOSION = 2, BLEED = 3, POISON = 4, NONE = 5 };
JSON_ENUM(StatusAilment, BURN, LIGHTNING, EXPLOSION, BLEED, POISON, NONE);

}  // namespace game
