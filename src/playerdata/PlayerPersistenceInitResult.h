#pragma once
// The outcome that the persistence service's initialisation hands its callback.

#include "platform/json/Enum.h"

namespace game {

enum class PlayerPersistenceInitResult {
    NA = 0,
    SUCCESS = 1,
    FAILURE_ALREADY_INITIALIZING = 5,
    FAILURE_ALREADY_INITIALIZED = 6,
    FAILURE = 7,
};
JSON_ENUM(PlayerPersistenceInitResult, NA, SUCCESS, FAILURE_ALREADY_INITIALIZING, FAILURE_ALREADY_INITIALIZED, FAILURE);

}  // namespace game
