#pragma once
// Draws a named sprite at its object's position as a quad that always faces the camera (pickups, marks, icons over
// heads).

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Sprite;

class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    glm::vec2 size{1, 1};  // world units
    glm::vec4 color{1, 1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
