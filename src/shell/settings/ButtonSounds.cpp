/*
 * Forwards pointer events to the shared managers: UISoundManager gets the component itself for the
 * sounds, and UIManager resizes the button, shrinking on press and expanding on release. A missing
 * manager or transform just skips that effect.
 */
#include "shell/settings/ButtonSounds.h"

#include "shell/UIManager.h"
#include "shell/UISoundManager.h"

namespace game {

void ButtonSounds::OnPointerDown(platform::PointerEventData&) {
    if (auto sounds = UISoundManager::Instance()) sounds->OnDownSound(*this);
    if (buttonTransform)
        if (auto screens = UIManager::Instance()) screens->ButtonShrink(buttonTransform);
}

void ButtonSounds::OnPointerUp(platform::PointerEventData&) {
    if (buttonTransform)
        if (auto screens = UIManager::Instance()) screens->ButtonExpand(buttonTransform);
}

void ButtonSounds::OnPointerClick(platform::PointerEventData&) {
    if (auto sounds = UISoundManager::Instance()) sounds->OnClickCompleteSound(*this);
}

}  // namespace game
