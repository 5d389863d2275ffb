#pragma once
// A fixed set of inactive copies of one template, made once by their owner, so that frequent short-lived visuals
// and projectiles create nothing during play. A copy is in use while it is active in the hierarchy and idle
// again once anything deactivates it: there is no return call, and the pool never grows or shrinks. The copies
// are children of the given parent and die with it; a taker may move a copy elsewhere and the pool keeps it.

#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

namespace game {

class ObjectPooling {
public:
    /// `maxToPool` copies of the object `original` (a template's root), each deactivated as soon as it is made.
    ObjectPooling(platform::Ref<platform::Object> original, platform::Ref<platform::Object> parent, int maxToPool);
    /// The same from a template itself.
    ObjectPooling(const platform::Template& original, platform::Ref<platform::Object> parent, int maxToPool);

    /// The first copy, in creation order, that is not active in the hierarchy; none when all are. The caller
    /// activates it, so until then the same copy comes back.
    platform::Ref<platform::Object> GetPooledObject() const;
    /// Deactivates every copy.
    void DisableObjects() const;

    std::vector<platform::Ref<platform::Object>> ObjectPool;
};

}  // namespace game
