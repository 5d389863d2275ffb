#pragma once
// The pool of one enemy kind: made ahead of time while the level loads, so that no body is built during a fight.
// The constructor starts building: it creates one instance of the kind's template, then `defaultAmount` copies of it
// under the parent, hidden and free. Taking hands out a free copy, or builds a new one when none is free; returning
// a copy twice is refused. A kind whose template cannot be found never reports AllEnemiesCreated.

#include <string>
#include <vector>

#include "combat/enemies/EnemyTypes.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"

namespace game {

class EnemyActivator;

class EnemyObjectPool {
public:
    static constexpr int kDefaultCapacity = 10;
    static constexpr int kMaximumSize = 10000;

    /// Builds from the template registered for the kind ("Enemies/<Kind>").
    EnemyObjectPool(EnemyTypes type, int amount, platform::Ref<platform::Object> parent);
    /// Builds from the given template.
    EnemyObjectPool(EnemyTypes type, int amount, platform::Ref<platform::Object> parent,
                    const platform::Template* enemyTemplate);
    EnemyObjectPool(const EnemyObjectPool&) = delete;
    EnemyObjectPool& operator=(const EnemyObjectPool&) = delete;

    /// The path under which content registers a kind's template.
    static std::string TemplatePath(EnemyTypes type);

    EnemyTypes LocalEnemyType;
    platform::Ref<platform::Object> OriginalEnemyGameObj;
    int defaultAmount = 0;
    platform::Ref<platform::Object> Parent;
    bool AllEnemiesCreated = false;

    /// A free copy, or a new one.
    platform::Ref<EnemyActivator> Get();
    /// Stores a copy as free; false when it is free already or not this pool's.
    bool Release(platform::Ref<EnemyActivator> element);
    /// Forgets the free copies; they stay where they are and go with their parent.
    void Clear();
    /// Copies made so far.
    int spawnedAmount() const { return made_; }
    int CountFree() const { return static_cast<int>(free_.size()); }

private:
    platform::Task<void> Build(const platform::Template* enemyTemplate);
    platform::Ref<EnemyActivator> CreateOne();

    std::vector<platform::Ref<EnemyActivator>> free_;
    std::vector<platform::Ref<EnemyActivator>> all_;
    int made_ = 0;
    platform::Task<void> building_;
};

}  // namespace game
