#pragma once
// A remote-configuration backend as start-up drives it: started once, asynchronously, and asked to load.

#include <functional>

#include "platform/scene/Routine.h"

namespace game {

class IConfigBackend {
public:
    virtual ~IConfigBackend() = default;
    /// Writes one line naming the backend; the callback is not used.
    virtual void LoadConfig(std::function<void()> onComplete) = 0;
    /// Starts the backend; the task faults when it cannot.
    virtual platform::Task<> InitializeRemoteConfigAsync() = 0;
};

}  // namespace game
