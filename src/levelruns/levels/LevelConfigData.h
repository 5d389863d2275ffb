#pragma once
// One level of the level tables: a story level, a daily-level template or a generated daily level. Its stages are
// keyed 1, 2, ...; stage 1 must exist. Level records are shared: consumers hold them and never copy them.

#include <memory>
#include <string>

#include "levelruns/levels/StageData.h"
#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Enum.h"
#include "platform/json/Fields.h"

namespace game {

struct LevelConfigData {
    std::string LevelName;         // term of the title
    std::string LevelDescription;  // term of the line under the title
    int LevelNumber = 0;
    platform::DateTime End_TimeStamp;  // expiry of a generated daily level
    bool InfiniteMode = false;
    int MaxArenas = 0;  // infinite: the boss arena; non-zero: also the milestone bar's length
    int GearScoreHardCoded = 0;
    platform::OrderedMap<int, std::shared_ptr<StageData>> LevelStagesData;

    JSON_FIELDS(LevelConfigData, LevelName, LevelDescription, LevelNumber, End_TimeStamp, InfiniteMode, MaxArenas,
                GearScoreHardCoded, LevelStagesData);

    /// The stage under that key, or none.
    std::shared_ptr<StageData> Stage(int stage) const {
        auto it = LevelStagesData.find(stage);
        return it == LevelStagesData.end() ? nullptr : it->second;
    }

    /// The biome its analytics events name: stage 1's `LevelBiome` (the island's name, "Village" for the forest);
    /// empty without a stage 1.
    std::string BiomeName() const {
        auto first = Stage(1);
        return first ? std::string(platform::json::EnumName(first->LevelBiome)) : std::string();
    }

    /// The current stage of an infinite level after `tilesCompleted` tiles: the first stage, in table order, whose
    /// arena bounds hold the count; 1 when none does, and always 1 for a level that is not infinite.
    int StageForTiles(int tilesCompleted) const {
        if (!InfiniteMode) return 1;
        for (const auto& [key, stage] : LevelStagesData)
            if (stage && stage->MinArena <= tilesCompleted && stage->MaxArena >= tilesCompleted) return key;
        return 1;
    }
};

}  // namespace game
