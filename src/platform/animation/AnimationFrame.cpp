/*
 * Registers the shared frame step on the first call; later calls return at once, so repeated calls
 * cost nothing.
 */
#include "platform/animation/AnimationFrame.h"

#include "platform/scene/Engine.h"

namespace platform::detail {

void EnsureAnimationFrame() {
    static bool added = false;
    if (added) return;
    added = true;
    Engine::AddSystem(Engine::Stage::AfterUpdate, [] {
        UpdateAnimators();
        UpdateTweens();
        UpdateParticleSystems();
    });
}

}  // namespace platform::detail
