#pragma once
// One enemy of an arena's preset line-up: a kind and its level. `EnemyConfig` has an alias.

#include "combat/enemies/EnemyTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct ArenaEnemies {
    EnemyTypes EnemyType = EnemyTypes{};
    int Level = 0;

    JSON_FIELDS(ArenaEnemies, EnemyType, Level);
};

}  // namespace game
