#pragma once
// A box collider: `size` is the box's full extents along the object's local axes, centred on `center`.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    glm::vec3 center{0};
    glm::vec3 size{1};

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Box;
        g.center = center;
        g.size = size;
        return g;
    }
};

}  // namespace platform
