#pragma once
// Drives the character controller on its object from the keyboard: on the ground it walks along its forward axis
// by the "Vertical" axis at `speed` and leaps at `jumpSpeed` while "Jump" is held; in the air it keeps its motion
// and only falls faster, by `gravity`. The "Horizontal" axis turns it about the vertical, a degree a frame at full
// tilt.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace game {

class MovePlayer : public platform::Component {
public:
    // Wired by content.
    float speed = 6;
    float jumpSpeed = 8;
    float gravity = 20;
    float rotateSpeed = 3;

    /// Does nothing without a character controller on its object.
    void OnUpdate() override;

    /// What it moves by per second now.
    glm::vec3 MoveDirection() const { return moveDirection_; }

private:
    glm::vec3 moveDirection_{0};
};

}  // namespace game
