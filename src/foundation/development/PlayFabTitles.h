#pragma once
// Which player-data backend title a build is wired to.

#include "platform/json/Enum.h"

namespace game {

enum class PlayFabTitles { UNDEFINED = 0, LIVE = 1, DEV = 2, STAGING = 3 };
JSON_ENUM(PlayFabTitles, UNDEFINED, LIVE, DEV, STAGING);

}  // namespace game
