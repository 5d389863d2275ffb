#include "foundation/demo/RotateOrc.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace game {

void RotateOrc::OnFixedUpdate() {
    const glm::vec3 r =
        glm::radians(glm::vec3(rot_speed_x, rot_speed_y, rot_speed_z) * platform::Time::FixedDeltaTime());
    // The poses' Euler order: Z, then X, then Y.
    const glm::quat step = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    platform::Object& o = Owner();
    if (local) {
        o.SetLocalRotation(o.LocalRotation() * step);
    } else {
        o.SetRotation(step * o.Rotation());
    }
}

}  // namespace game
