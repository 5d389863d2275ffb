#pragma once
// Click-to-move: while the right mouse button is held, the navigation agent on this object heads for the point of
// the world under the pointer, seen through the main camera, and the object turns toward it about the vertical
// axis with a damped swing that takes the shorter way round.

#include "platform/physics/NavAgent.h"
#include "platform/scene/Component.h"

namespace game {

class MobaDemoController : public platform::Component {
public:
    // Wired by content.
    float rotateSpeedMovement = 0.1f;

    void OnStart() override;
    /// Does nothing without a main camera or when the ray meets nothing; turns even without an agent.
    void OnUpdate() override;

private:
    platform::Ref<platform::NavAgent> agent_;
    float rotateVelocity_ = 0;  // degrees per second of the damped turn
};

}  // namespace game
