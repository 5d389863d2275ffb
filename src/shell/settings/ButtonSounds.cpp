#include "shell/settings/ButtonSounds.h"

#include "shell/UIManager.h"
#include "shell/UISoundManager.h"

namespace game {

void ButtonSounds::OnPointerDown(platform::PointerEventData&) {
    if (auto sounds = UISoundManager::Instance()) sounds->OnDownSound(*this);
    // TODO(#6): UIManager::ButtonShrink(buttonTransform) once it is declared there.
}

void ButtonSounds::OnPointerUp(platform::PointerEventData&) {
    // TODO(#6): UIManager::ButtonExpand(buttonTransform) once it is declared there.
}

void ButtonSounds::OnPointerClick(platform::PointerEventData&) {
    if (auto sounds = UISoundManager::Instance()) sounds->OnClickCompleteSound(*this);
}

}  // namespace game
