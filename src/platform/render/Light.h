#pragma once
// The scene's light: one directional light shining along its object's forward axis, and the ambient light, which
// is `skyAmbient` on faces that look up and `groundAmbient` on faces that look down. The first enabled light
// lights the world; with none, the renderer's default sun does (see Renderer3D::SetSun).

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Light : public Component {
public:
    glm::vec3 color{1, 0.96f, 0.88f};
    float intensity = 0.75f;
    glm::vec3 skyAmbient{0.62f, 0.66f, 0.78f};
    glm::vec3 groundAmbient{0.42f, 0.38f, 0.36f};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
