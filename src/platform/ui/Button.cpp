#include "platform/ui/Button.h"

#include "platform/scene/Object.h"

namespace platform {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const Event<> listeners = onClick;  // the button may be destroyed by its own listener
    listeners.Raise();
}

}  // namespace platform
