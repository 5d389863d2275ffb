#pragma once
// Drawing resources that live in the display's context. Each kind registers a release function; the display runs
// them all before its context goes, and a later context starts from nothing. Not for game code.

#include <functional>

namespace platform::gpu {

/// Calls `release` (once) before the context is destroyed.
void OnRelease(std::function<void()> release);
/// Runs every release function, newest first. The display calls it.
void ReleaseAll();
/// Counts contexts: bumped by ReleaseAll, so caches of texture places can tell they are stale.
unsigned Generation();

}  // namespace platform::gpu
