#pragma once
// Moves its rectangle's top edge below a screen notch each time it is shown.

#include "platform/scene/Component.h"

namespace game {

class NotchCorrectionTop : public platform::Component {
public:
    static constexpr float kTopInset = 77;
    void OnEnable() override;
};

}  // namespace game
