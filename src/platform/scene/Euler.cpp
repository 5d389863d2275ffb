/*
 * Converts between Euler degrees and quaternions, in the one order both directions must share.
 */
#include "platform/scene/Euler.h"

#include <glm/gtx/euler_angles.hpp>

namespace platform {

glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost factor turns first, so this is roll, then pitch, then yaw.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(glm::quat rotation) {
    const glm::mat4 m = glm::mat4_cast(rotation);
    float y = 0;
    float x = 0;
    float z = 0;
    glm::extractEulerAngleYXZ(m, y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    // Extraction can give negative angles: -90 becomes 270. The second loop matters for tiny ones,
    // as -0.000001 plus 360 rounds to 360 in a float and must become 0.
    for (int i = 0; i < 3; ++i) {
        while (d[i] < 0) d[i] += 360.0f;
        while (d[i] >= 360.0f) d[i] -= 360.0f;
    }
    return d;
}

}  // namespace platform
