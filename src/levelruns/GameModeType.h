#pragma once
// The kind of run in progress (`GameManager::GameModeType`).

#include "platform/json/Enum.h"

namespace game {

enum class GameModeType { Long = 0, Short = 1, Event = 2 };
JSON_ENUM(GameModeType, Long, Short, Event);

}  // namespace game
