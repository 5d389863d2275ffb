#pragma once
// Starts, reverses, pauses or rewinds several animation sequencers at once; the level's prop events drive groups by
// event kind, and scene bindings may too. A group never stops its sequencers.

#include <vector>

#include "platform/scene/Component.h"
#include "shell/widgets/ParentObjectAnimationSequencer.h"

namespace game {

class ParentGroupAnimator : public platform::Component {
public:
    std::vector<platform::Ref<ParentObjectAnimationSequencer>> AnimationsToStart;
    std::vector<platform::Ref<ParentObjectAnimationSequencer>> AnimationsToReverse;

    void StartAnimations();
    void ReverseAnimations();
    void PauseAnimations();
    void ResetAnimations();
};

}  // namespace game
