#pragma once
// A spinner: each physics step it turns its object by the given degrees per second, about the object's own axes
// when `local` is set and about the world's otherwise.

#include "platform/scene/Component.h"

namespace game {

class RotateOrc : public platform::Component {
public:
    // Wired by content: degrees per second about X, Y and Z.
    float rot_speed_x = 0;
    float rot_speed_y = 0;
    float rot_speed_z = 0;
    bool local = false;

    void OnFixedUpdate() override;
};

}  // namespace game
