/*
 * Loads the enemy records and answers lookups and level arithmetic from them. GetEnemyStats is the
 * bare scan, GetEnemyStatsByType adds the loading checks, and the two level methods build on the
 * guarded one. A failed lookup yields a shared all-zero record, which the level methods turn into
 * an exception.
 */
#include "combat/enemies/EnemyConfig.h"

#include <stdexcept>
#include <string>

#include "foundation/config/Configuration.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/utilities/MathHelpers.h"

namespace game {

void EnemyConfig::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &EnemyConfig::ReadTables, &EnemyConfig::EnemyConfigLoaded));
}

void EnemyConfig::ReadTables() {
    EnemyConfigStats = Configuration::LoadSplitTable<EnemyStats>("EnemyConfig");
    // The table is loaded only once its first record is there to name.
    if (!EnemyConfigStats || EnemyConfigStats->empty())
        throw std::runtime_error("EnemyConfig holds no enemy kinds; the enemy table stays unloaded");
    HSDebug::Log("<color=orange>EnemyConfig Loaded</color> " + EnemyConfigStats->front().m_Name);
}

const EnemyStats& EnemyConfig::Empty() {
    // Static, so the reference handed out stays valid for callers that keep it.
    static const EnemyStats empty;
    return empty;
}

const EnemyStats& EnemyConfig::GetEnemyStats(EnemyTypes type) const {
    if (EnemyConfigStats)
        for (const EnemyStats& stats : *EnemyConfigStats)
            if (stats.EnemyType == type) return stats;
    return Empty();
}

const EnemyStats& EnemyConfig::GetEnemyStatsByType(EnemyTypes type) const {
    if (!EnemyConfigLoaded) {
        HSDebug::LogWarning("Config Not Loaded Returning Default");
        return Empty();
    }
    if (!EnemyConfigStats) {
        HSDebug::LogError("Null Enemy Conig -- HANDLE ERROR RETURN TYPE!");
        return Empty();
    }
    return GetEnemyStats(type);
}

int EnemyConfig::GetEnemyLevelIncreaseValue(EnemyTypes type) const {
    const EnemyStats& stats = GetEnemyStatsByType(type);
    // A kind without a divisor has no step; division by zero must not be reached.
    if (stats.IncreaseValue == 0)
        throw std::domain_error("EnemyConfig: " + std::string(platform::json::EnumName(type)) +
                                " has IncreaseValue 0, so it has no level step");
    // Both divisions drop the remainder: IncreaseValue 10 and PointValue 25 give 10 - 2 + 1 = 9.
    return stats.IncreaseValue - stats.PointValue / stats.IncreaseValue + 1;
}

int EnemyConfig::GetEnemyLevel(const int& value, EnemyTypes type) const {
    // Has to come before the step is computed: the all-zero record returned before loading would
    // make that throw.
    if (!EnemyConfigLoaded) {
        HSDebug::LogWarning("Config Not Loaded Returning Default");
        return -1;
    }
    const int step = GetEnemyLevelIncreaseValue(type);
    // A large PointValue can push the step below 1: IncreaseValue 2 and PointValue 10 give 2 - 5 +
    // 1 = -2.
    if (step <= 0)
        throw std::domain_error("EnemyConfig: " + std::string(platform::json::EnumName(type)) +
                                " has a level step of " + std::to_string(step));
    // With a step of 9, a value of 22 becomes 18.
    return MathHelpers::RoundOff(value, step);
}

}  // namespace game
