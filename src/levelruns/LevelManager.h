#pragma once
// The level builder: builds a level from the tiles of one biome and runs its arenas, gates, boss and waves.
//
// TODO(#7): everything but the level being played; CurrentLevel also follows the daily and event modes.

#include <memory>

#include "foundation/Singleton.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/levels/LevelConfigData.h"

namespace game {

class LevelManager : public Singleton::Only<LevelManager> {
public:
    /// The number of the level being played or selected.
    int ActiveLevel = 0;

    /// The record of the level being played or selected; none when the level table lacks it.
    std::shared_ptr<LevelConfigData> CurrentLevel() const {
        auto table = LevelConfig::Instance();
        return table ? table->GetLevelData(ActiveLevel) : nullptr;
    }
};

}  // namespace game
