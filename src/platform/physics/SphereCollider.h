#pragma once
// A sphere collider of `radius` around `center`. Under a non-uniform scale the largest axis scales the radius.

#include "platform/physics/Collider.h"

namespace platform {

class SphereCollider : public Collider {
public:
    glm::vec3 center{0};
    float radius = 0.5f;

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Sphere;
        g.center = center;
        g.radius = radius;
        return g;
    }
};

}  // namespace platform
