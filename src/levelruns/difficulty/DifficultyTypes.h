#pragma once
// The difficulty grades that level select foreshadows (`DifficultyScoreManager::DifficultyTypes`).

#include "platform/json/Enum.h"

namespace game {

enum class DifficultyTypes { VeryEasy = 0, Easy = 1, Normal = 2, Hard = 3, VeryHard = 4, Extreme = 5 };
JSON_ENUM(DifficultyTypes, VeryEasy, Easy, Normal, Hard, VeryHard, Extreme);

}  // namespace game
