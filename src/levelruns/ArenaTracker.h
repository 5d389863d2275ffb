#pragma once
// The builder's record of one arena of the level being played: its number, its enemies (plans first, live pooled
// enemies once the arena is entered), its tile and its kind. Trackers are shared: the level builder keeps them in
// order and other code reads the current one.

#include <optional>
#include <vector>

#include "levelruns/EnemyObject.h"
#include "levelruns/levels/TileType.h"
#include "platform/scene/Ref.h"

namespace game {

class NewFlowPropSetReferences;

class ArenaTracker {
public:
    /// Counted from 1 once generation has passed the arena.
    int ArenaNumber = 0;
    /// None until the first enemy is planned.
    std::optional<std::vector<EnemyObject>> ArenaEnemyTracker;
    platform::Ref<NewFlowPropSetReferences> ArenaPropsetTracker;
    game::TileType TypeOfTile = game::TileType::Combat;
    bool BossTile = false;
};

}  // namespace game
