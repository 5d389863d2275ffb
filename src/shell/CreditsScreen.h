#pragma once
// The credits, opened from the settings: the text scrolls from top to bottom on its own until the player touches
// it, and then scrolls by hand. It starts again from the top each time it is shown.

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ScrollRect.h"

namespace game {

class CreditsScreen : public platform::Component {
public:
    // Wired by content.
    /// The step per frame, in ten-thousandths of the whole list.
    float scrollSpeed = 20;
    platform::Ref<platform::ScrollRect> scrollRect;
    /// A clear overlay that catches the first touch.
    platform::Ref<platform::Object> interactImage;
    bool scroll = false;
    /// The vertical normalised position: 1 top, 0 bottom.
    float scrollPos = 1;

    void OnEnable() override;
    void OnDisable() override;
    /// Stops the scroll and lifts the overlay.
    void OnInteract();

private:
    platform::Routine Scroll();
};

/// On the credits' overlay: a press stops the scroll.
class CreditsTextInteract : public platform::Component, public platform::IPointerDownHandler {
public:
    platform::Ref<CreditsScreen> creditsScreen;
    void OnPointerDown(platform::PointerEventData&) override {
        if (creditsScreen) creditsScreen->OnInteract();
    }
};

}  // namespace game
