/*
 * Moves the console panel with the finger and ends the move on release.
 */
#include "foundation/console/MoveConsole.h"

namespace game {

void MoveConsole::EnableMoveConsole(bool enable) {
    if (moveConsolePanel) moveConsolePanel->SetActive(enable);
    // Raised on every call with false, even if the overlay was already hidden or is not wired.
    if (!enable) OnFinishMove.Raise();
}

void MoveConsole::OnPointerUp(platform::PointerEventData&) {
    EnableMoveConsole(false);
}

void MoveConsole::OnDrag(platform::PointerEventData& e) {
    if (!objectTransform) return;
    objectTransform->SetWorldPosition({objectTransform->WorldPosition().x, e.position.y});
}

}  // namespace game
