/*
 * Fills the pool in the constructors and afterwards only searches it or switches its copies off,
 * using the active state as the sole mark of use.
 */
#include "foundation/pooling/ObjectPooling.h"

namespace game {

ObjectPooling::ObjectPooling(platform::Ref<platform::Object> original, platform::Ref<platform::Object> parent,
                             int maxToPool) {
    // A `maxToPool` of zero or less leaves the pool empty, and GetPooledObject then returns an
    // empty reference.
    for (int i = 0; i < maxToPool; ++i) {
        auto copy = platform::Instantiate(original, parent);
        // A copy left active would look taken and would not be handed out.
        copy->SetActive(false);
        ObjectPool.push_back(copy);
    }
}

ObjectPooling::ObjectPooling(const platform::Template& original, platform::Ref<platform::Object> parent,
                             int maxToPool) {
    for (int i = 0; i < maxToPool; ++i) {
        auto copy = platform::Instantiate(original, parent);
        copy->SetActive(false);
        ObjectPool.push_back(copy);
    }
}

platform::Ref<platform::Object> ObjectPooling::GetPooledObject() const {
    for (const auto& copy : ObjectPool)
        if (copy && !copy->ActiveInHierarchy()) return copy;
    return {};
}

void ObjectPooling::DisableObjects() const {
    for (const auto& copy : ObjectPool)
        if (copy) copy->SetActive(false);
}

}  // namespace game
