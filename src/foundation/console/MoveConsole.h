#pragma once
// The overlay that lets the player drag the console panel up and down. While it is shown, a drag puts the panel's
// pivot at the finger's height (its x kept); letting go hides the overlay, which tells the panel the move is over.

#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace game {

class MoveConsole : public platform::Component,
                    public platform::IPointerDownHandler,
                    public platform::IPointerUpHandler,
                    public platform::IDragHandler {
public:
    // Wired by content.
    platform::Ref<platform::Object> moveConsolePanel;

    /// The panel to move.
    platform::Ref<platform::RectTransform> objectTransform;
    /// Raised when the overlay hides.
    platform::Event<> OnFinishMove;

    /// Takes the panel to move and adds a listener to OnFinishMove.
    template <class Owner>
    void Init(platform::Ref<platform::RectTransform> panel, Owner* owner, void (Owner::*onFinish)()) {
        objectTransform = panel;
        OnFinishMove.Add(owner, onFinish);
    }
    /// Shows or hides the overlay; hiding raises OnFinishMove.
    void EnableMoveConsole(bool enable);

    void OnPointerDown(platform::PointerEventData&) override {}
    void OnPointerUp(platform::PointerEventData&) override;
    void OnDrag(platform::PointerEventData& e) override;
};

}  // namespace game
