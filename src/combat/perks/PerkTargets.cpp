#include "combat/perks/PerkTargets.h"

#include "combat/enemies/Enemy.h"
#include "levelruns/ArenaTracker.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "platform/machines/StateMachine.h"

namespace game::PerkTargets {

std::vector<EnemyObject> CurrentArenaEnemies() {
    auto levels = LevelManager::Instance();
    if (!levels) return {};
    if (levels->InfiniteMode()) return levels->ActiveEnemyTracker;
    const auto& trackers = levels->ArenaTrackerList();
    const int index = levels->CountTilesCompleted;
    if (!trackers || index < 0 || index >= std::ssize(*trackers)) return {};
    const auto& tracker = (*trackers)[index];
    return tracker && tracker->ArenaEnemyTracker ? *tracker->ArenaEnemyTracker : std::vector<EnemyObject>{};
}

void ReportPerkDamage(Enemy& enemy, bool flinch) {
    if (enemy._health) enemy._health->Send(flinch ? "Perk Damage React" : "Perk Damage");
    auto game = GameManager::Instance();
    if (game && game->PlayerRef && game->PlayerRef->EnemyHealthUI)
        game->PlayerRef->EnemyHealthUI->Send("Enemy Health Update");
}

}  // namespace game::PerkTargets
