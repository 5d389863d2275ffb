#pragma once
// The scene's light: one directional light shining along its object's forward axis, and the ambient light, which
// is `skyAmbient` on faces that look up and `groundAmbient` on faces that look down. The first enabled light
// lights the world; with none, the renderer's default sun does (see Renderer3D::SetSun).

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Light : public Component {
public:
    // Ambient and sun add up to about 1 on a face that looks up, so that colours are shown as they are.
    glm::vec3 color{1, 0.96f, 0.88f};
    float intensity = 0.6f;
    glm::vec3 skyAmbient{0.56f, 0.58f, 0.66f};
    glm::vec3 groundAmbient{0.44f, 0.41f, 0.40f};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
