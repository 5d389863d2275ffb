#pragma once
// The shop's confirmation box (also used by the hero screen and the energy pop-ups): a text and a confirm button
// whose one action is replaced at each showing, so an earlier caller's action never runs twice.

#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class ConfirmBoxUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> confirmText;
    platform::Ref<platform::Button> confirmButton;
    platform::Ref<platform::Button> exitButton;
    platform::Ref<platform::Text> confirmLabel;  // the confirm button's lettering; optional

    void OnCreate() override;
    void OnEnable() override;

    /// Shows the box with `text`; its confirm button then hides the box and runs `confirm`. The button says
    /// `label` ("Watch", "Open"), or what it says in the layout when `label` is empty.
    void Show(const std::string& text, std::function<void()> confirm, const std::string& label = {});
    void ExitButton();

private:
    std::optional<std::string> defaultLabel_;
};

/// The shop's alert box: a text and an ok button that closes it.
class AlertBoxUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Text> alertText;
    platform::Ref<platform::Button> okButton;

    void OnCreate() override;
    void Show(const std::string& text);
    void ExitButton();
};

}  // namespace game
