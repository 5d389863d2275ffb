#pragma once
// Work handed to the main thread for a later frame. Outside services answer through it, so that a callback never
// runs inside the call that asked for it. Posting is thread-safe; running happens on the main thread only.

#include <functional>
#include <string>

namespace platform::MainQueue {

/// Runs `fn` at the start of the next frame. `where` names the service for the error boundary.
void Post(std::function<void()> fn, std::string where = "posted callback");

/// Runs everything posted before this call, in the order posted; what those callbacks post waits for the next
/// call. The engine calls it once at the start of every frame.
void RunPosted();

/// Number of callbacks waiting (for tests and for draining at quit).
std::size_t Pending();

}  // namespace platform::MainQueue
