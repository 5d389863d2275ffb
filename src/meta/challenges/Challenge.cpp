/*
 * Moves a challenge's progress by an amount and keeps it within its bounds.
 */
#include "meta/challenges/Challenge.h"

#include <algorithm>
#include <cstdint>

namespace game {

void Challenge::AddProgress(int amount) {
    // Summed in 64 bits so a large amount cannot overflow: 8 of 10 plus 5 gives 10, and 8 minus 9
    // gives 0.
    const std::int64_t next = static_cast<std::int64_t>(progress) + amount;
    // A negative target counts as 0 here, since std::clamp needs its upper bound not to be below
    // the lower.
    progress = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::max(target, 0)));
}

void Challenge::AddProgress(int amount, bool claimed) {
    AddProgress(amount);
    if (claimed) Claimed = true;
}

}  // namespace game
