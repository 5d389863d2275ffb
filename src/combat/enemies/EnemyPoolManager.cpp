/*
 * Hands out enemy bodies from a map of pools keyed by kind. CreatePool has to run for a kind
 * before GetEnemy asks for it; GetEnemy then takes a body from that pool, places it and resets its
 * level and health.
 */
#include "combat/enemies/EnemyPoolManager.h"

#include <stdexcept>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"

namespace game {

void EnemyPoolManager::CreatePool(EnemyTypes type, int amount) {
    if (EnemyPools.contains(type)) return;
    EnemyPools[type] = std::make_unique<EnemyObjectPool>(type, amount, platform::Ref<platform::Object>(&Owner()));
}

void EnemyPoolManager::CreatePool(EnemyTypes type, int amount, const platform::Template* enemyTemplate) {
    if (EnemyPools.contains(type)) return;
    EnemyPools[type] =
        std::make_unique<EnemyObjectPool>(type, amount, platform::Ref<platform::Object>(&Owner()), enemyTemplate);
}

bool EnemyPoolManager::PoolsCreated() const {
    for (const auto& [type, pool] : EnemyPools)
        if (!pool->AllEnemiesCreated) return false;
    return true;
}

platform::Ref<EnemyActivator> EnemyPoolManager::GetEnemy(EnemyTypes type, int level, glm::vec3 position) {
    auto it = EnemyPools.find(type);
    if (it == EnemyPools.end()) throw std::out_of_range("No enemy pool for " + EnemyObjectPool::TemplatePath(type));
    auto activator = it->second->Get();
    // An empty result from the pool goes back to the caller, who has to check for it; only a
    // missing pool throws.
    if (!activator) return activator;
    // The root first, so the body, below it, ends where it is put too.
    activator->Owner().SetPosition(position);
    if (auto enemy = activator->EnemyScript) {
        enemy->SetLevelField(level);
        // Read after the level is set, so a maximum that depends on the level is the new one.
        enemy->CurrentHealth = enemy->MaxHealth();
        enemy->Owner().SetPosition(position);
    }
    return activator;
}

// The map entries stay, so a later CreatePool for the same kind still returns early.
void EnemyPoolManager::Clear() {
    for (auto& [type, pool] : EnemyPools) pool->Clear();
}

}  // namespace game
