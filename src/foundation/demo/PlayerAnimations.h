#pragma once
// Feeds a walking figure's animator: its "Speed" parameter follows how fast the navigation agent on the same object
// moves, as a fraction of the agent's top speed, smoothed so that starts and stops blend.

#include "platform/animation/Animator.h"
#include "platform/physics/NavAgent.h"
#include "platform/scene/Component.h"

namespace game {

class PlayerAnimations : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Animator> anim;

    void OnStart() override;
    /// Does nothing without an animator or an agent; an agent with no top speed counts as standing.
    void OnUpdate() override;

private:
    platform::Ref<platform::NavAgent> agent_;
    float motionSMoothTime = 0.1f;
};

}  // namespace game
