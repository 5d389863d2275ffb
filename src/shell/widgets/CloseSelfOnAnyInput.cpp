/*
 * Polls held input each frame, so a touch already down counts too.
 */
#include "shell/widgets/CloseSelfOnAnyInput.h"

#include "platform/ui/Input.h"

namespace game {

void CloseSelfOnAnyInput::OnUpdate() {
    if (platform::Input::AnyInputHeld()) Owner().SetActive(false);
}

}  // namespace game
