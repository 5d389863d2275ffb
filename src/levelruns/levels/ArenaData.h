#pragma once
// One arena of a stage: its tile, its enemies (a point budget, a fixed kind list or preset line-ups) and its
// number in the level. A value, copied when read. Lists that may be absent are optional: an absent list and an
// empty one mean different things to the level builder.

#include <optional>
#include <vector>

#include "combat/enemies/ArenaEnemies.h"
#include "combat/enemies/EnemyTypes.h"
#include "levelruns/levels/LevelEvents.h"
#include "levelruns/levels/PresetPropGroups.h"
#include "levelruns/levels/PresetSpawnGroups.h"
#include "levelruns/levels/TileType.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct ArenaData {
    int MinEnemyAmount = 0;
    int MaxEnemyAmount = 0;
    int PointTotal = 0;               // 0: the stage's formula
    int WaveAmount = 0;               // carried; no reader
    int MinIndividualPointValue = 0;  // 0: the stage's formula
    int MaxIndividualPointValue = 0;  // 0: the stage's formula
    int MaxDuplicateEnemyTypes = 0;   // 0 means 100
    std::vector<LevelEvents> EventsToActivate;
    platform::OrderedMap<int, int> ArenaEnemyLevelPerWave;  // carried; no reader
    platform::OrderedMap<int, int> GroupSizePerWave;        // carried; no reader
    std::optional<std::vector<EnemyTypes>> ArenaEnemies;
    EnemyTypes LastWaveEnemy = EnemyTypes{};  // carried; no reader
    std::optional<std::vector<std::vector<game::ArenaEnemies>>> EnemiesArena;
    std::optional<std::vector<PresetSpawnGroups>> presetPrefab;  // present, even empty: no spawns from the tile
    TileType tileType = TileType::Combat;
    std::vector<PresetPropGroups> presetProp;
    bool BossTile = false;
    int ArenaNumber = 0;  // first arena 0

    JSON_FIELDS(ArenaData, MinEnemyAmount, MaxEnemyAmount, PointTotal, WaveAmount, MinIndividualPointValue,
                MaxIndividualPointValue, MaxDuplicateEnemyTypes, EventsToActivate, ArenaEnemyLevelPerWave,
                GroupSizePerWave, ArenaEnemies, LastWaveEnemy, EnemiesArena, presetPrefab, tileType, presetProp,
                BossTile, ArenaNumber);
};

}  // namespace game
