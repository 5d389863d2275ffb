#pragma once
// The tuning of the daily-level generator, read once after the profile has loaded from "DailyGenerationVariablesConfig"
// (counts, the point-value growth and one entry per biome or progress number) and "FuseMatDropTableConfig" (the
// fuse-material tables of the last daily level's reward). Lookups that find nothing throw: the generation stops.

#include <optional>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "economy/loot/DropTable.h"
#include "economy/rewards/RewardWrapper.h"
#include "foundation/Singleton.h"
#include "levelruns/levels/DailyRewardGroup.h"
#include "levelruns/levels/Level.h"
#include "platform/json/Fields.h"
#include "platform/scene/Routine.h"

namespace game {

class DailyGenerationVariablesConfig : public Singleton::DoNotDestroy<DailyGenerationVariablesConfig> {
public:
    /// A list of enemy kinds: one arena's kinds, one grouping choice or one fixed wave.
    struct EnemyGroup {
        std::vector<EnemyTypes> Enemies;

        JSON_FIELDS(EnemyGroup, Enemies);
    };

    /// The generator's values for one key (a biome, or a progress number read as a `Level`).
    struct ConfigData {
        Level BiomType = Level::UNDEFINED;
        int MinEnemyAmount = 0;
        int MaxEnemyAmount = 0;
        int MaxDuplicateAmount = 0;
        EnemyGroup AllBiomEnemies;
        std::vector<EnemyGroup> BiomeGroupingOption;
        std::vector<EnemyGroup> BiomeSetEnemyGroups;
        std::vector<EnemyGroup> EliteEnemies;
        std::vector<EnemyGroup> BossEnemies;
        std::vector<DailyRewardGroup> DailyRewardGroupsNormal;
        std::vector<DailyRewardGroup> DailyRewardGroupsBoss;

        JSON_FIELDS(ConfigData, BiomType, MinEnemyAmount, MaxEnemyAmount, MaxDuplicateAmount, AllBiomEnemies,
                    BiomeGroupingOption, BiomeSetEnemyGroups, EliteEnemies, BossEnemies, DailyRewardGroupsNormal,
                    DailyRewardGroupsBoss);
    };

    /// The record under "DailyGenerationVariablesConfig".
    struct DailyGenerationVariables {
        int NumberOfLevels = 0;
        int NumberOfArenas = 0;          // the last one is the boss tile
        float PointValueMultiplier = 0;  // percent of growth per daily level
        std::vector<ConfigData> DailyConfigData;

        JSON_FIELDS(DailyGenerationVariables, NumberOfLevels, NumberOfArenas, PointValueMultiplier, DailyConfigData);
    };

    bool ConfigLoaded = false;
    DailyGenerationVariables GenrationVariablesData;
    std::vector<DropTable> FuseMatDropTable;

    void OnStart() override;

    /// The first entry keyed `biomType`; throws when there is none.
    const ConfigData& GetLevelData(Level biomType) const;
    /// A uniformly drawn normal reward group of that entry; throws when the entry or its groups are missing.
    const DailyRewardGroup& GetLevelRewardsNormal(Level biomType) const;
    /// The same over the boss reward groups.
    const DailyRewardGroup& GetLevelRewardsBoss(Level biomType) const;
    /// One fuse material from the table whose tier is the stored campaign stage (at most the number of tables);
    /// throws when no table has that tier, the table is empty or lists an item twice.
    ItemReward GenerateFuseMatReward() const;

private:
    void ReadTables();
};

}  // namespace game
