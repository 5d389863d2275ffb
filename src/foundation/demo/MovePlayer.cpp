/*
 * Rebuilds the motion from input while grounded, then applies gravity, moves and turns every
 * frame.
 */
#include "foundation/demo/MovePlayer.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Object.h"
#include "platform/ui/Input.h"

namespace game {

void MovePlayer::OnUpdate() {
    using namespace platform;
    auto controller = Owner().Get<CharacterController>();
    if (!controller) return;
    if (controller->IsGrounded()) {
        // Replaces the whole vector, so the fall speed gathered in the air is dropped on landing.
        moveDirection_ = Owner().Forward() * Input::Axis("Vertical") * speed;
        if (Input::ButtonHeld("Jump")) moveDirection_.y = jumpSpeed;
    }
    const float dt = Time::DeltaTime();
    // Also applied on the ground, after the jump: at 0.02 s a leap of 8 starts at 7.6.
    moveDirection_.y -= gravity * dt;
    controller->Move(moveDirection_ * dt);
    const float turn = glm::radians(Input::Axis("Horizontal"));
    Owner().SetRotation(glm::angleAxis(turn, glm::vec3(0, 1, 0)) * Owner().Rotation());
}

}  // namespace game
