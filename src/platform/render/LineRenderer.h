#pragma once
// Draws a polyline of world points as a band of a given width, facing the camera or lying flat (an attack's mark on
// the ground).

#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;  // world space
    float width = 0.1f;
    glm::vec4 color{1, 1, 1, 1};
    bool loop = false;
    /// Faces the camera; when false the band lies flat (a mark on the ground).
    bool faceCamera = true;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
