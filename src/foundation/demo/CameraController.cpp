/*
 * Steers a camera around its target in two phases: the update moves and aims it, and the late
 * update records where it ended up as the next frame's starting point.
 */
#include "foundation/demo/CameraController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "platform/ui/Input.h"

namespace game {

void CameraController::OnStart() {
    if (!cameraTarget) return;
    offset = glm::vec3(0, offsetHeight, -offsetDistance);
    // Starting at the goal keeps the first step from easing in from the origin.
    lastPosition = cameraTarget->Position() + offset;
}

void CameraController::OnUpdate() {
    using platform::Input::KeyHeld;
    if (!cameraTarget) return;
    if (platform::Input::KeyPressed("F")) following = !following;
    // Q wins when both keys are held.
    rotate = KeyHeld("Q") ? -1.0f : KeyHeld("E") ? 1.0f : 0.0f;
    const glm::vec3 target = cameraTarget->Position();
    if (following) {
        offset = glm::angleAxis(glm::radians(rotate * rotateSpeed), glm::vec3(0, 1, 0)) * offset;
        // Smoothing 5 at 0.02 s covers a tenth of the way; the clamp prevents overshoot on long
        // frames.
        const float t = std::clamp(smoothing * platform::Time::DeltaTime(), 0.0f, 1.0f);
        Owner().SetPosition(glm::mix(lastPosition, target + offset, t));
    } else {
        Owner().SetPosition(lastPosition);
    }
    Owner().LookAt(target);
}

void CameraController::OnLateUpdate() {
    lastPosition = Owner().Position();
}

}  // namespace game
