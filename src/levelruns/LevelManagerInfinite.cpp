// The waves of an infinite level.
#include "levelruns/LevelManager.h"

namespace game {

void LevelManager::StopEvent() {}  // TODO(#12): reverse the wave's events and resume spawning.

}  // namespace game
