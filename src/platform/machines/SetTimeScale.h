#pragma once
// A stock action: sets the game's time scale on entering (and each frame with `everyFrame`), then finishes unless
// `everyFrame`. A negative scale counts as 0.

#include "platform/machines/MachineAction.h"

namespace platform {

class SetTimeScale : public MachineAction {
public:
    Param<float> scale;
    bool everyFrame = false;

    explicit SetTimeScale(Param<float> value = 1.0f, bool each = false) : scale(std::move(value)), everyFrame(each) {}

    void OnEnter() override;
    void OnUpdate() override;
};

}  // namespace platform
