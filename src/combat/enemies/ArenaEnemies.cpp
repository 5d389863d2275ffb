/*
 * Builds the display text of a placed enemy.
 */
#include "combat/enemies/ArenaEnemies.h"

namespace game {

std::string ArenaEnemies::ToString() const {
    std::string kind(platform::json::EnumName(EnemyType));
    // A value without a name prints as its number.
    if (kind.empty()) kind = std::to_string(static_cast<int>(EnemyType));
    return "EnemyType " + kind + ", Level " + std::to_string(Level) + " ";
}

}  // namespace game
