/*
 * Collects release functions and runs them in reverse when a context ends. ReleaseAll empties the
 * list before it calls any, and bumps the count only after the last one.
 */
#include "platform/render/Gpu.h"

#include <vector>

namespace platform::gpu {
namespace {
std::vector<std::function<void()>>& releases() {
    static std::vector<std::function<void()>> r;
    return r;
}
unsigned generation = 1;
}  // namespace

void OnRelease(std::function<void()> release) {
    releases().push_back(std::move(release));
}

void ReleaseAll() {
    auto list = std::move(releases());
    releases().clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)();
    ++generation;
}

unsigned Generation() {
    return generation;
}

}  // namespace platform::gpu
