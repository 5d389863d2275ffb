/*
 * Two pop-ups that appear and vanish by switching their owner object on and off. Exit and ok
 * buttons are bound once at creation, while the confirm button is bound afresh by each Show.
 */
#include "economy/shop/screens/ConfirmBoxUI.h"

#include "platform/scene/Object.h"
#include "shell/UISoundManager.h"

namespace game {

void ConfirmBoxUI::OnCreate() {
    if (exitButton) exitButton->onClick.Add(this, &ConfirmBoxUI::ExitButton);
}

void ConfirmBoxUI::OnEnable() {
    UISoundManager::PlaySound(UISound::RewardSound2);
}

void ConfirmBoxUI::Show(const std::string& text, std::function<void()> confirm, const std::string& label) {
    Owner().SetActive(true);
    if (confirmText) confirmText->SetValue(text);
    if (confirmLabel) {
        // Read only once: after a showing with "Watch" the label holds that text, which must not
        // become the default.
        if (!defaultLabel_) defaultLabel_ = confirmLabel->Value();  // what the layout says, before any showing
        confirmLabel->SetValue(label.empty() ? *defaultLabel_ : label);
    }
    if (!confirmButton) return;
    confirmButton->onClick.Clear();
    // Hiding is bound ahead of the action, so the hide does not undo an action that shows this box
    // again.
    confirmButton->onClick.Add([this] { Owner().SetActive(false); }, this);
    confirmButton->onClick.Add(std::move(confirm), this);
}

void ConfirmBoxUI::ExitButton() {
    Owner().SetActive(false);
}

void AlertBoxUI::OnCreate() {
    if (okButton) okButton->onClick.Add(this, &AlertBoxUI::ExitButton);
}

void AlertBoxUI::Show(const std::string& text) {
    Owner().SetActive(true);
    if (alertText) alertText->SetValue(text);
}

void AlertBoxUI::ExitButton() {
    UISoundManager::PlaySound(UISound::ButtonClick1);
    Owner().SetActive(false);
}

}  // namespace game
