#pragma once
// One hit of a ray or sweep: where it touched, the surface normal there, how far along the ray, and what.

#include <glm/glm.hpp>

#include "platform/scene/Ref.h"

namespace platform {

class Collider;

struct RaycastHit {
    glm::vec3 point{0};
    glm::vec3 normal{0};  // unit length, facing the ray
    float distance = 0;   // from the ray's origin (for a sweep, how far the shape travelled)
    Ref<Collider> collider;
};

}  // namespace platform
