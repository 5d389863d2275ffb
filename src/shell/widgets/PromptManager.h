/*
 * Keeps one callback list per answer, for a single question at a time. PromptUser replaces both
 * lists, the append methods extend them, and ApplyAction runs one and discards both.
 */
#pragma once
// A yes/no prompt: it shows itself with its answer callbacks and runs the chosen one.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "shell/widgets/UIAnimation.h"

namespace game {

class PromptManager : public platform::Component {
public:
    enum class UserResponceType { Positive = 0, Negative = 1 };

    // Wired by content.
    UIAnimation promptMenu;
    // promptMenu is held by value and cannot itself be null, so this flag tells OnCreate whether
    // there is a menu to set up.
    bool hasPromptMenu = true;
    platform::Ref<platform::Object> background;
    platform::Ref<platform::Button> yesButton;
    platform::Ref<platform::Button> noButton;

    std::vector<std::function<void()>> PositiveAction;
    std::vector<std::function<void()>> NegativeAction;

    void PromptUser(std::function<void()> onPositive, std::function<void()> onNegative);
    void AppendToPositivePrmpt(std::function<void()> callback);
    void AppendToNegativePrompt(std::function<void()> callback);
    void ApplyAction(UserResponceType response);
    void CleanUp();
    void BackgroundVisibility(bool visible);
    void PromptVisibility(bool visible);
    bool Validate() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int yesListener_ = 0;
    int noListener_ = 0;
};

}  // namespace game
