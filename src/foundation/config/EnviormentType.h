#pragma once
// The game-services remote-configuration environments that a build can fetch.

#include "platform/json/Enum.h"

namespace game {

enum class EnviormentType { Development = 0 };
JSON_ENUM(EnviormentType, Development);

}  // namespace game
