#pragma once
// The daily generator's tuning in the form a designer edits it. The running game reads none of it: the remote
// record of DailyGenerationVariablesConfig is the tuning in force.

#include <string>
#include <vector>

#include "foundation/config/ConfigDataAssetBase.h"
#include "levelruns/daily/DailyGenerationVariablesConfig.h"
#include "levelruns/levels/Level.h"

namespace game {

class LevelGenerationVariablesConfig : public ConfigDataAssetBase {
public:
    enum class EnemySpawnMethod { UNDEFINED = 0, FULLY_RANDOM = 1, GROUP_OPTIONS = 2, SET_GROUPS = 3 };

    /// One biome's values, its rewards as two texts.
    struct ConfigData {
        Level BiomType = Level::UNDEFINED;
        int MinEnemyAmount = 0;
        int MaxEnemyAmount = 0;
        int MaxDuplicateAmount = 0;
        DailyGenerationVariablesConfig::EnemyGroup AllBiomEnemies;
        std::vector<DailyGenerationVariablesConfig::EnemyGroup> BiomeGroupingOption;
        std::vector<DailyGenerationVariablesConfig::EnemyGroup> BiomeSetEnemyGroups;
        std::vector<DailyGenerationVariablesConfig::EnemyGroup> EliteEnemies;
        std::vector<DailyGenerationVariablesConfig::EnemyGroup> BossEnemies;
        std::string SmallReward;
        std::string BigReward;
    };

    int numberOfLevels = 5;
    int numberOfStages = 5;
    float pointValueMultiplier = 20;
    EnemySpawnMethod enemySpawnMethod = EnemySpawnMethod::UNDEFINED;
    std::vector<ConfigData> configData;
    DailyGenerationVariablesConfig::DailyGenerationVariables GenrationVariablesData;
    std::string tooltip;
};

}  // namespace game
