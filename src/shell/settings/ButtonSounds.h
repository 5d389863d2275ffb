#pragma once
// Put on a button: a press sound, a click sound, and the button squeezed while it is held.

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "shell/UISound.h"

namespace game {

class ButtonSounds : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler,
                     public platform::IPointerClickHandler {
public:
    // Wired by content.
    UISound onDownSound = UISound::DownSound;
    UISound onClickCompleteSound = UISound::None;
    platform::Ref<platform::RectTransform> buttonTransform;  // the rectangle to squeeze; optional

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnPointerClick(platform::PointerEventData& e) override;
};

}  // namespace game
