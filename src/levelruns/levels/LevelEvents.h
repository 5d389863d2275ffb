#pragma once
// The level events that a tile can start during infinite-mode waves and reverse when the waves stop.

#include "platform/json/Enum.h"

namespace game {

enum class LevelEvents { TrapPhase1 = 0, TrapPhase2 = 1, FairyEvent = 2, ChestEvent = 3 };
JSON_ENUM(LevelEvents, TrapPhase1, TrapPhase2, FairyEvent, ChestEvent);

}  // namespace game
