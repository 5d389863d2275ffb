#pragma once
// A growing pool of copies of one template, for things made and unmade all the time (enemies, projectiles,
// numbers). Get hands out a returned copy, or builds a new one when none is free; Return hides a copy and keeps it.
// Returning a copy twice, or one the pool never made, is refused with a warning, so a copy is never handed out twice.

#include <vector>

#include "platform/scene/Template.h"

namespace platform {

class ObjectPool {
public:
    /// Copies go under `parent` (roots of the active scene when empty); `prebuild` copies are made at once, hidden.
    ObjectPool(const Template& t, Ref<Object> parent = {}, int prebuild = 0);

    /// A free copy, shown unless asked otherwise.
    Ref<Object> Get(bool show = true);
    /// Hides the copy and keeps it for the next Get. False (and nothing done) when refused.
    bool Return(Ref<Object> copy);

    int CountAll();
    int CountFree();
    /// Destroys every copy the pool made, handed out or not.
    void Clear();

private:
    Ref<Object> Build();
    void Prune();

    const Template* template_;
    Ref<Object> parent_;
    std::vector<Ref<Object>> all_;
    std::vector<Ref<Object>> free_;
};

}  // namespace platform
