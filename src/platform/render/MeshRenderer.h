#pragma once
// Draws a shared mesh at its object's pose, lit by the sun, optionally with a soft blob shadow on the ground. A tint
// with alpha below 1 draws it as transparent, after the opaque meshes and back to front; emission adds light (hit
// flashes). It draws while enabled and active, for the cameras whose mask holds its object's layer.

#include <memory>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Mesh;

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    glm::vec4 tint{1, 1, 1, 1};
    /// Adds a soft dark disc on the ground (y = 0) under the object, of this radius; 0: none.
    float blobShadow = 0;
    /// Adds light of this colour (hit flashes).
    glm::vec3 emission{0};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
