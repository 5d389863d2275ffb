#pragma once
// A component that sends its configured event to its configured machines, for things that cannot name a machine
// themselves: animation events, buttons. The game derives its own proxies from it.

#include <string>
#include <vector>

#include "platform/machines/StateMachine.h"
#include "platform/scene/Component.h"

namespace platform {

class EventProxy : public Component {
public:
    // Wired by content.
    std::string eventName;
    std::vector<Ref<StateMachine>> machines;

    /// Sends `eventName` to each configured machine that still exists, in order, each with the event data as it was
    /// when the call began.
    void SendConfigured();
};

}  // namespace platform
