#pragma once
// A stock action: waits a span of game time (scaled; it stands still at time scale 0), then sends `finishEvent`
// to its machine when one is given, and finishes. A span of 0 or less finishes on entering.

#include <string>

#include "platform/machines/MachineAction.h"

namespace platform {

class WaitSeconds : public MachineAction {
public:
    Param<float> seconds;
    std::string finishEvent;

    explicit WaitSeconds(Param<float> span = 1.0f, std::string event = {})
        : seconds(std::move(span)), finishEvent(std::move(event)) {}

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Done();
    double start_ = 0;
    float span_ = 0;
};

}  // namespace platform
