/*
 * Turns player contact with the two triggers into calls on the wired gate, doing nothing when no
 * gate is wired.
 */
#include "levelruns/stage/Gate.h"

#include "levelruns/LevelManager.h"

namespace game {

void Gate::OpenDoor() {
    if (DoorUsed) return;
    auto levels = LevelManager::Instance();
    if (!levels) return;
    // With ArenaNumber 2 the wall goes once PreviousArenaCount is 3, and no enemies are activated
    // on that path.
    if (ArenaNumber + 1 == levels->PreviousArenaCount) {
        if (InvisibleWall) InvisibleWall->SetActive(false);
        return;
    }
    levels->ActivateEnemiesFallBack(ArenaNumber);
}

void EnterGateTrigger::OnTriggerStay(platform::Collider& other) {
    if (other.Owner().CompareTag("Player") && GateToTrigger) GateToTrigger->OpenDoor();
}

void ExitGateTrigger::OnTriggerEnter(platform::Collider& other) {
    if (other.Owner().CompareTag("Player") && GateToTrigger) GateToTrigger->CloseDoor();
}

}  // namespace game
