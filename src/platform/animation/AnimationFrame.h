#pragma once
// Engine internals: how animators, tweens and particle systems join the frame. One AfterUpdate system, added the
// first time any of them is used, steps all three in that order. Only enabled components on active objects and
// live tweens are on its lists. Not for game code.

#include <cstddef>
#include <vector>

namespace platform::detail {

/// Adds the animation system to the frame once.
void EnsureAnimationFrame();

void UpdateAnimators();
void UpdateTweens();
void UpdateParticleSystems();

/// A list of live items that may change while it is walked: items added during a walk wait for the next one, and
/// removed items are skipped at once. Each item keeps its own index in `int listIndex`.
template <class T>
class ActiveList {
public:
    void Add(T* item) {
        if (item->listIndex >= 0) return;
        item->listIndex = static_cast<int>(items_.size());
        items_.push_back(item);
    }
    void Remove(T* item) {
        const int i = item->listIndex;
        if (i < 0) return;
        item->listIndex = -1;
        if (walking_) {
            items_[i] = nullptr;
            holes_ = true;
            return;
        }
        if (static_cast<std::size_t>(i) + 1 != items_.size()) {
            items_[i] = items_.back();
            items_[i]->listIndex = i;
        }
        items_.pop_back();
    }
    template <class F>
    void ForEach(F&& f) {
        walking_ = true;
        const std::size_t n = items_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (T* item = items_[i]) f(*item);
        }
        walking_ = false;
        if (!holes_) return;
        holes_ = false;
        std::size_t out = 0;
        for (T* item : items_) {
            if (!item) continue;
            item->listIndex = static_cast<int>(out);
            items_[out++] = item;
        }
        items_.resize(out);
    }
    std::size_t Size() const { return items_.size(); }

private:
    std::vector<T*> items_;
    bool walking_ = false;
    bool holes_ = false;
};

}  // namespace platform::detail
