/*
 * Passes group commands to the sequencers, skipping empty references; reversing has its own list,
 * while the other commands share the start list.
 */
#include "shell/widgets/ParentGroupAnimator.h"

namespace game {

void ParentGroupAnimator::StartAnimations() {
    for (auto& s : AnimationsToStart)
        if (s) s->StartAnimation();
}

void ParentGroupAnimator::ReverseAnimations() {
    for (auto& s : AnimationsToReverse)
        if (s) s->reverseAnimation();
}

// Flips each sequencer's pause flag, so a second call resumes them.
void ParentGroupAnimator::PauseAnimations() {
    for (auto& s : AnimationsToStart)
        if (s) s->SetPause();
}

void ParentGroupAnimator::ResetAnimations() {
    for (auto& s : AnimationsToStart)
        if (s) s->Reset();
}

}  // namespace game
