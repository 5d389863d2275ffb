/*
 * Fills and serves a stock of copies of one enemy kind. Build runs as a task started by the
 * constructor, makes the instance that copies are cloned from, then takes and returns the default
 * amount to stock the free list. all_ records which copies belong to the pool and free_ which of
 * them can be handed out; Release checks both.
 */
#include "combat/enemies/EnemyObjectPool.h"

#include <algorithm>

#include "combat/enemies/Enemy.h"
#include "combat/enemies/EnemyActivator.h"
#include "platform/core/Log.h"
#include "platform/json/Enum.h"

namespace game {

std::string EnemyObjectPool::TemplatePath(EnemyTypes type) {
    return "Enemies/" + std::string(platform::json::EnumName(type));
}

EnemyObjectPool::EnemyObjectPool(EnemyTypes type, int amount, platform::Ref<platform::Object> parent)
    : EnemyObjectPool(type, amount, std::move(parent), platform::Templates::Find(TemplatePath(type))) {}

EnemyObjectPool::EnemyObjectPool(EnemyTypes type, int amount, platform::Ref<platform::Object> parent,
                                 const platform::Template* enemyTemplate)
    : LocalEnemyType(type), defaultAmount(amount), Parent(std::move(parent)) {
    // Started in the body, after the other members are set, because Build reads them.
    building_ = Build(enemyTemplate);
}

platform::Task<void> EnemyObjectPool::Build(const platform::Template* enemyTemplate) {
    if (!enemyTemplate) {
        platform::Log::Error("No enemy template for " + TemplatePath(LocalEnemyType));
        co_return;
    }
    OriginalEnemyGameObj = co_await platform::InstantiateAsync(*enemyTemplate, Parent);
    std::vector<platform::Ref<EnemyActivator>> made;
    // All copies are taken before one is returned; returning each at once would make Get hand out
    // the same copy again and stock only one.
    for (int i = 0; i < defaultAmount; ++i) made.push_back(Get());
    for (auto& copy : made) {
        // Goes through the enemy, which finds its activator and calls this pool's Release.
        if (copy && copy->EnemyScript)
            copy->EnemyScript->Release();
        else
            Release(copy);
    }
    AllEnemiesCreated = true;
}

platform::Ref<EnemyActivator> EnemyObjectPool::CreateOne() {
    if (!OriginalEnemyGameObj) {
        platform::Log::Warning("Enemy pool of " + TemplatePath(LocalEnemyType) + " has no template instance");
        return {};
    }
    auto clone = platform::Instantiate(OriginalEnemyGameObj, Parent);
    if (!clone) {
        platform::Log::Warning("Enemy clone missing for " + TemplatePath(LocalEnemyType));
        return {};
    }
    // Counted as soon as the clone exists, so one without an activator still uses up part of the
    // maximum.
    ++made_;
    if (auto enemy = clone->GetInChildren<Enemy>(true))
        enemy->Pool = this;
    else
        platform::Log::Warning("Null Enemy");
    auto activator = clone->Get<EnemyActivator>();
    // Release accepts only copies listed here.
    if (activator) all_.push_back(activator);
    return activator;
}

platform::Ref<EnemyActivator> EnemyObjectPool::Get() {
    // Release stores no empty reference, so an empty one here is a copy that has since gone.
    std::erase_if(free_, [](const auto& copy) { return !copy; });
    if (!free_.empty()) {
        // The copy returned last goes out first.
        auto copy = free_.back();
        free_.pop_back();
        return copy;
    }
    // Limits the copies ever made, not those in use at the moment.
    if (made_ >= kMaximumSize) {
        platform::Log::Error("Enemy pool of " + TemplatePath(LocalEnemyType) + " is full");
        return {};
    }
    return CreateOne();
}

bool EnemyObjectPool::Release(platform::Ref<EnemyActivator> element) {
    if (!element) return false;
    const bool ours = std::find(all_.begin(), all_.end(), element) != all_.end();
    const bool free = std::find(free_.begin(), free_.end(), element) != free_.end();
    // A copy listed as free twice could be handed to two callers.
    if (!ours || free) {
        platform::Log::Warning("Enemy pool of " + TemplatePath(LocalEnemyType) +
                               " refused a copy that is already free or not its own");
        return false;
    }
    free_.push_back(element);
    return true;
}

void EnemyObjectPool::Clear() {
    // all_ and made_ stay, so forgotten copies still count toward the maximum.
    free_.clear();
}

}  // namespace game
