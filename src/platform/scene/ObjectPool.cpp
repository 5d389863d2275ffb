/*
 * Keeps the known copies in all_ and the idle ones among them in free_. Both hold only Refs, so
 * other code can destroy a copy at any time; Get, Return and the counts therefore prune first. The
 * template is held by pointer and must outlive the pool.
 */
#include "platform/scene/ObjectPool.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

ObjectPool::ObjectPool(const Template& t, Ref<Object> parent, int prebuild) : template_(&t), parent_(parent) {
    for (int i = 0; i < prebuild; ++i) {
        Ref<Object> copy = Build();
        copy->SetActive(false);
        free_.push_back(copy);
    }
}

Ref<Object> ObjectPool::Build() {
    Ref<Object> copy = Instantiate(*template_, parent_);
    all_.push_back(copy);
    return copy;
}

void ObjectPool::Prune() {
    // Copies destroyed by others leave the pool.
    auto gone = [](const Ref<Object>& r) { return !r || r->IsDoomed(); };
    std::erase_if(all_, gone);
    std::erase_if(free_, gone);
}

Ref<Object> ObjectPool::Get(bool show) {
    Prune();
    Ref<Object> copy;
    if (free_.empty()) {
        copy = Build();
    } else {
        // The copy returned last is reused first.
        copy = free_.back();
        free_.pop_back();
    }
    copy->SetActive(show);
    return copy;
}

bool ObjectPool::Return(Ref<Object> copy) {
    Prune();
    // A doomed copy is refused here as well, since Prune has just dropped it from all_.
    if (!copy || std::find(all_.begin(), all_.end(), copy) == all_.end()) {
        Log::Warning("Pool " + template_->name + " refused an object it did not make");
        return false;
    }
    if (std::find(free_.begin(), free_.end(), copy) != free_.end()) {
        Log::Warning("Pool " + template_->name + " refused an object returned twice", copy->Path());
        return false;
    }
    // Hidden before it is listed, so a Get called from an OnDisable hook cannot hand out this
    // copy.
    copy->SetActive(false);
    free_.push_back(copy);
    return true;
}

int ObjectPool::CountAll() {
    Prune();
    return static_cast<int>(all_.size());
}

int ObjectPool::CountFree() {
    Prune();
    return static_cast<int>(free_.size());
}

void ObjectPool::Clear() {
    for (const Ref<Object>& copy : all_) Destroy(copy);
    all_.clear();
    free_.clear();
}

}  // namespace platform
