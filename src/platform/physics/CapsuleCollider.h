#pragma once
// A capsule collider along the object's local Y axis: `height` is the whole length, caps included (never less than
// twice the radius). The object's Y scale scales the height, the larger of X and Z the radius.

#include "platform/physics/Collider.h"

namespace platform {

class CapsuleCollider : public Collider {
public:
    glm::vec3 center{0};
    float radius = 0.5f;
    float height = 2;

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Capsule;
        g.center = center;
        g.radius = radius;
        g.height = height;
        return g;
    }
};

}  // namespace platform
