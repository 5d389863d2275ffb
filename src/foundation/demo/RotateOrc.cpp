/*
 * Builds one small turn per physics step; 90 degrees per second at 0.02 s gives 1.8.
 */
#include "foundation/demo/RotateOrc.h"

#include "platform/core/Time.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Object.h"

namespace game {

void RotateOrc::OnFixedUpdate() {
    const glm::quat step =
        platform::FromEuler(glm::vec3(rot_speed_x, rot_speed_y, rot_speed_z) * platform::Time::FixedDeltaTime());
    platform::Object& o = Owner();
    if (local) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        o.SetLocalRotation(o.LocalRotation() * step);
    } else {
        o.SetRotation(step * o.Rotation());
    }
}

}  // namespace game
