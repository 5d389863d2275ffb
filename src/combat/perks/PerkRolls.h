#pragma once
// The chance tests of perks: a whole roll in [0, 100) from the game's shared source against a chance in percent.

#include "platform/core/Random.h"

namespace game::PerkRolls {

/// Passes when chance x 100 is at least the roll.
inline bool Passes(float chance) {
    return chance * 100 >= static_cast<float>(platform::Random::Shared().Range(0, 100));
}

/// Passes when chance x 100, cut to a whole number, is at least the roll.
inline bool PassesWholePercent(float chance) {
    return static_cast<int>(chance * 100) >= platform::Random::Shared().Range(0, 100);
}

}  // namespace game::PerkRolls
