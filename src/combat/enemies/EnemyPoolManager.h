#pragma once
// The run's enemy pools, one per kind, on the "Pool Parent" object that the level builder makes for each run; every
// copy lives under that object and goes with it.

#include <map>
#include <memory>

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyObjectPool.h"
#include "platform/scene/Component.h"

namespace game {

class EnemyPoolManager : public platform::Component {
public:
    std::map<EnemyTypes, std::unique_ptr<EnemyObjectPool>> EnemyPools;

    /// Makes the kind's pool unless it has one (which keeps its amount).
    void CreatePool(EnemyTypes type, int amount);
    /// The same, from a given template (content and tests that hold their templates).
    void CreatePool(EnemyTypes type, int amount, const platform::Template* enemyTemplate);
    /// True when every pool has made its copies (true with none).
    bool PoolsCreated() const;
    /// A hidden body of the kind at `position`, at the level with full health; throws for a kind without a pool.
    platform::Ref<EnemyActivator> GetEnemy(EnemyTypes type, int level, glm::vec3 position);
    void Clear();
};

}  // namespace game
