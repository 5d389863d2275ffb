#pragma once
// A stock action: waits a span of real time, which the time scale does not touch (a pause menu at scale 0 still
// lets it run out), then sends `finishEvent` to its machine when one is given, and finishes.

#include <string>

#include "platform/machines/MachineAction.h"

namespace platform {

class WaitRealSeconds : public MachineAction {
public:
    Param<float> seconds;
    std::string finishEvent;

    explicit WaitRealSeconds(Param<float> span = 1.0f, std::string event = {})
        : seconds(std::move(span)), finishEvent(std::move(event)) {}

    void OnEnter() override;
    void OnUpdate() override;

private:
    void Done();
    double start_ = 0;
    double span_ = 0;
};

}  // namespace platform
