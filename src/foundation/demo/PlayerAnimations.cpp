/*
 * Passes the agent's speed to the animator as a fraction each frame.
 */
#include "foundation/demo/PlayerAnimations.h"

#include <glm/glm.hpp>

#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace game {

void PlayerAnimations::OnStart() {
    agent_ = Owner().Get<platform::NavAgent>();
}

void PlayerAnimations::OnUpdate() {
    if (!anim || !agent_) return;
    const float top = agent_->speed;
    // Moving at 3 with a top speed of 6 gives 0.5; the test avoids dividing by zero.
    const float fraction = top > 0 ? glm::length(agent_->Velocity()) / top : 0.0f;
    anim->SetFloat("Speed", fraction, motionSMoothTime, platform::Time::DeltaTime());
}

}  // namespace game
