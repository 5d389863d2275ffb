#pragma once
// A polyline of world points drawn as a band `width` wide: facing the camera, or lying flat on the ground, which
// suits telegraphs (a ring where a blow will land, a line that fills towards its end). `fill` draws only the first
// part of the line's length, 0 to 1. Lines blend with what is behind them.

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class LineRenderer : public Component {
public:
    enum class Facing { Camera, Ground };

    std::vector<glm::vec3> points;  // world space, or the object's space when `local`
    float width = 0.1f;
    glm::vec4 color{1, 1, 1, 1};
    bool loop = false;
    bool local = false;
    Facing facing = Facing::Camera;
    float fill = 1;

    /// Sets the points to a circle of `radius` about the origin in the X-Z plane, as a loop (in local space).
    void SetCircle(float radius, int segments = 32);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
