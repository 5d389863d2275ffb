#pragma once
// The level builder of a run: it assembles a level from the tiles of one biome and runs its arenas, gates, boss and
// infinite-mode waves. One per scene; it survives under the menu scene's kept object.

#include "foundation/Singleton.h"

namespace game {

class LevelManager : public Singleton::Only<LevelManager> {
public:
    /// The number of the level being played.
    int ActiveLevel = 0;
    // TODO(#7): level building, arenas and gates, the waypoint guide, infinite-mode waves, CurrentLevel.
};

}  // namespace game
