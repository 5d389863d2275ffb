#pragma once
// One stage of a level: its scene, biome, arenas, drop tables, chest weights, the point-budget formula of its
// arenas and the pacing values handed to the enemies. The pacing accessors give each value's stand-in for 0; the
// running level's stage 1 is the one whose pacing counts.

#include <optional>
#include <string>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "economy/chests/ChestTypes.h"
#include "economy/loot/DropTablePointer.h"
#include "levelruns/levels/ArenaData.h"
#include "levelruns/levels/Level.h"
#include "levelruns/levels/LevelIslandImageTypes.h"
#include "platform/core/OrderedMap.h"
#include "platform/json/Fields.h"

namespace game {

struct StageData {
    std::string SceneName;
    int RandomEnemyAmount = 0;  // copied into generated daily levels
    int ChestAmountMin = 0;     // carried; no reader
    int ChestAmountMax = 0;     // carried; no reader
    int RandomEnemiesLevel = 0;
    std::optional<std::vector<DropTablePointer>> NormalEnemyDropTable;
    std::optional<std::vector<DropTablePointer>> BossEnemyDropTable;
    platform::OrderedMap<ChestTypes, int> ChestWeights;
    std::optional<platform::OrderedMap<EnemyTypes, int>> HardcodeEnemyLevels;
    int MaxEnemiesAliveAtOnce = 0;  // infinite mode; 0 or less means 10
    int BasePointValue = 0;
    int PointValueIncrease = 0;
    int MinIndividualPointBase = 0;
    int MinIndividualPointIncrease = 0;
    int MaxIndividualPointBase = 0;
    int MaxIndividualPointIncrease = 0;
    std::optional<platform::OrderedMap<std::string, int>> MaxEnemyItemDropWeights;  // count as text to weight
    std::vector<ArenaData> ArenaDatas;
    LevelIslandImageTypes LevelBiome = LevelIslandImageTypes{};  // its number is a Level
    std::vector<EnemyTypes> RandomEnemies;
    bool NewFlowMode = false;
    float MeleeTimeBetweenAttacks = 0;
    float RangedimeBetweenAttacks = 0;
    float GroupRandomDeviationMin = 0;
    float GroupRandomDeviationMax = 0;
    float TimeBetweenPrepAndAttackMelee = 0;
    float TimeBetweenPrepAndAttackRanged = 0;
    int MinArena = 0;  // infinite levels: current while MinArena <= tiles completed <= MaxArena
    int MaxArena = 0;

    JSON_FIELDS(StageData, SceneName, RandomEnemyAmount, ChestAmountMin, ChestAmountMax, RandomEnemiesLevel,
                NormalEnemyDropTable, BossEnemyDropTable, ChestWeights, HardcodeEnemyLevels, MaxEnemiesAliveAtOnce,
                BasePointValue, PointValueIncrease, MinIndividualPointBase, MinIndividualPointIncrease,
                MaxIndividualPointBase, MaxIndividualPointIncrease, MaxEnemyItemDropWeights, ArenaDatas, LevelBiome,
                RandomEnemies, NewFlowMode, MeleeTimeBetweenAttacks, RangedimeBetweenAttacks, GroupRandomDeviationMin,
                GroupRandomDeviationMax, TimeBetweenPrepAndAttackMelee, TimeBetweenPrepAndAttackRanged, MinArena,
                MaxArena);

    /// The biome as a `Level`, by number.
    game::Level Biome() const { return static_cast<game::Level>(static_cast<int>(LevelBiome)); }

    /// Point budget of an arena whose own `PointTotal` is 0.
    int PointBudget(int arenaNumber) const { return BasePointValue + arenaNumber * PointValueIncrease; }
    int MinIndividualPoints(int arenaNumber) const {
        return MinIndividualPointBase + arenaNumber * MinIndividualPointIncrease;
    }
    int MaxIndividualPoints(int arenaNumber) const {
        return MaxIndividualPointBase + arenaNumber * MaxIndividualPointIncrease;
    }
    int MaxEnemiesAlive() const { return MaxEnemiesAliveAtOnce <= 0 ? 10 : MaxEnemiesAliveAtOnce; }

    // Pacing values as the enemies get them: a value of 0 stands for the default.
    float MeleePacing() const { return Or(MeleeTimeBetweenAttacks, 3.0f); }
    float RangedPacing() const { return Or(RangedimeBetweenAttacks, 4.0f); }
    float GroupDeviationMin() const { return GroupRandomDeviationMin; }
    float GroupDeviationMax() const { return Or(GroupRandomDeviationMax, 0.3f); }
    float MeleeWindUp() const { return Or(TimeBetweenPrepAndAttackMelee, 0.9f); }
    float RangedWindUp() const { return Or(TimeBetweenPrepAndAttackRanged, 0.9f); }

private:
    static float Or(float value, float fallback) { return value == 0 ? fallback : value; }
};

}  // namespace game
