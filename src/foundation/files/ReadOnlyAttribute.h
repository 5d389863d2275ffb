#pragma once
// Marks a field that content tools show but do not let a designer change.

namespace game {

struct ReadOnlyAttribute {};

}  // namespace game
