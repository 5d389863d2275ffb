#pragma once
// A button: a click on it, while it is interactable, raises onClick. Listeners may be added and removed at any time,
// also during a click (the click in progress calls those present when it began).

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    /// Clicks it from code, as a tap would (nothing happens when it is not interactable).
    void Press();
};

}  // namespace platform
