#pragma once
// One placed enemy of a preset arena or a generated daily level: a kind and its level.

#include <string>

#include "combat/enemies/EnemyTypes.h"
#include "platform/json/Fields.h"

namespace game {

struct ArenaEnemies {
    EnemyTypes EnemyType = EnemyTypes::Bear;
    int Level = 0;

    /// "EnemyType Viking, Level 3 " (the blank at the end belongs to the text).
    std::string ToString() const;

    JSON_FIELDS(ArenaEnemies, EnemyType, Level);
};

}  // namespace game
