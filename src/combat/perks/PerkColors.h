#pragma once
// The colour groups of perks, which pick a perk card's background and icon colours (`PerkManager::PerkColors`).

#include "platform/json/Enum.h"

namespace game {

enum class PerkColors { Red = 0, Green = 1, Yellow = 2, none = 3 };
JSON_ENUM(PerkColors, Red, Green, Yellow, none);

}  // namespace game
