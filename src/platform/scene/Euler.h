#pragma once
// Euler angles as every pose of the engine reads them: degrees about X, Y and Z, applied Z, then X, then Y (roll,
// then pitch, then yaw). Whatever turns by angles (an object's Euler angles, a rotation tween, a flight's
// direction, a view cone) converts them here, so a set of angles means one rotation everywhere.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

/// The rotation of Euler angles in degrees.
glm::quat FromEuler(glm::vec3 degrees);
/// The Euler angles of a rotation, in degrees, each in [0, 360).
glm::vec3 ToEuler(glm::quat rotation);

}  // namespace platform
