#pragma once
// A picture in the world that always faces the camera (an emoji over a head, a pickup): a sprite from the atlas,
// drawn `size` world units wide and high about its object's position, tinted by `color`. Sprites blend with what
// is behind them and are drawn back to front.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Sprite;

class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    glm::vec2 size{1, 1};  // world units
    glm::vec4 color{1, 1, 1, 1};
    /// Where the object's position sits on the picture: (0.5, 0.5) its middle, (0.5, 0) its bottom edge.
    glm::vec2 pivot{0.5f, 0.5f};

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
