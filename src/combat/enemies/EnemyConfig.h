#pragma once
// The enemy table: one tuning record per enemy kind, read once the profile is loaded and kept until the app ends.
// Lookups scan it from the front, so when a kind occurs twice the earlier record wins (the lower key, then the
// earlier row). The component sits under the menu scene's kept object, so it stays reachable in level scenes.

#include <optional>
#include <vector>

#include "combat/enemies/ArenaEnemies.h"
#include "combat/enemies/EnemyStats.h"
#include "combat/enemies/EnemyTypes.h"
#include "foundation/Singleton.h"

namespace game {

class EnemyConfig : public Singleton::Only<EnemyConfig> {
public:
    using EnemyTypes = game::EnemyTypes;
    using ArenaEnemies = game::ArenaEnemies;

    /// Empty from creation; replaced by the loaded rows, or none when no key of the table holds a list.
    std::optional<std::vector<EnemyStats>> EnemyConfigStats = std::vector<EnemyStats>{};
    /// False until the table has loaded; other code polls it.
    bool EnemyConfigLoaded = false;

    void OnStart() override;

    /// The first record of the kind, or the all-zero record. Does not look at EnemyConfigLoaded.
    const EnemyStats& GetEnemyStats(EnemyTypes type) const;
    /// The same, guarded: before loading a warning and the all-zero record; with no list an error and the same.
    const EnemyStats& GetEnemyStatsByType(EnemyTypes type) const;
    /// The kind's level step: IncreaseValue - PointValue / IncreaseValue + 1, in whole numbers.
    int GetEnemyLevelIncreaseValue(EnemyTypes type) const;
    /// `value` rounded to a multiple of the kind's level step (ties to the even multiple); -1 before loading.
    /// `value` itself is left as it is.
    int GetEnemyLevel(const int& value, EnemyTypes type) const;

    /// The all-zero record of a kind the table lacks.
    static const EnemyStats& Empty();

private:
    void ReadTables();
};

}  // namespace game
