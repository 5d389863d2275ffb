/*
 * Passes a start or reverse request to the animation group listed for an event; both use one
 * lookup, so they act on the same entry.
 */
#include "levelruns/stage/LevelEventsController.h"

namespace game {

LevelEvent* LevelEventsController::First(LevelEvents levelEvent) {
    for (LevelEvent& entry : EventsGroupAnimator)
        if (entry.EventType == levelEvent) return &entry;
    return nullptr;
}

void LevelEventsController::StartEvent(LevelEvents levelEvent) {
    // If the first match has no group, nothing plays; later duplicates are not tried.
    if (LevelEvent* entry = First(levelEvent); entry && entry->GroupAnimator) entry->GroupAnimator->StartAnimations();
}

void LevelEventsController::ReverseEvent(LevelEvents levelEvent) {
    if (LevelEvent* entry = First(levelEvent); entry && entry->GroupAnimator) entry->GroupAnimator->ReverseAnimations();
}

}  // namespace game
