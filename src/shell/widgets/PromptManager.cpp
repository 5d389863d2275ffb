/*
 * Asks a yes/no question and routes the click to the callbacks queued for that answer. PromptUser
 * starts a fresh question, further callbacks can be appended while it is open, and a button click
 * reaches ApplyAction, which runs the chosen list and then closes everything through CleanUp. The
 * lists belong to one question, so appending has to come after PromptUser, which empties them.
 */
#include "shell/widgets/PromptManager.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace game {

void PromptManager::OnCreate() {
    if (!hasPromptMenu) {
        platform::Log::Error("Prmpt Menu is null");
        return;
    }
    promptMenu.Validate();
    promptMenu.SetUp(false);
}

void PromptManager::OnEnable() {
    if (!Validate()) return;
    // Cleared again in OnDisable, so repeated enabling does not stack listeners and run
    // ApplyAction twice per click.
    yesListener_ = yesButton->onClick.Add([this] { ApplyAction(UserResponceType::Positive); }, this);
    noListener_ = noButton->onClick.Add([this] { ApplyAction(UserResponceType::Negative); }, this);
}

void PromptManager::OnDisable() {
    if (!Validate()) return;
    yesButton->onClick.Clear();
    noButton->onClick.Clear();
}

// Checks all three references before returning, so one pass logs each that is missing; a single
// missing one keeps OnEnable from wiring the buttons.
bool PromptManager::Validate() const {
    bool valid = true;
    if (!yesButton) {
        platform::Log::Error("Yes Button Is Null");
        valid = false;
    }
    if (!noButton) {
        platform::Log::Error("No Button Is Null");
        valid = false;
    }
    if (!background) {
        platform::Log::Error("background is Null");
        valid = false;
    }
    return valid;
}

void PromptManager::PromptUser(std::function<void()> onPositive, std::function<void()> onNegative) {
    Owner().SetActive(true);
    if (background) background->SetActive(true);
    PositiveAction.clear();
    NegativeAction.clear();
    if (onPositive) PositiveAction.push_back(std::move(onPositive));
    if (onNegative) NegativeAction.push_back(std::move(onNegative));
    promptMenu.ShowUIElement(false, false);
}

void PromptManager::AppendToPositivePrmpt(std::function<void()> callback) {
    if (callback) PositiveAction.push_back(std::move(callback));
}

void PromptManager::AppendToNegativePrompt(std::function<void()> callback) {
    if (callback) NegativeAction.push_back(std::move(callback));
}

void PromptManager::ApplyAction(UserResponceType response) {
    // A copy, so a callback that appends to or clears the member lists does not upset the loop
    // below.
    std::vector<std::function<void()>> actions;
    switch (response) {
        case UserResponceType::Positive: actions = PositiveAction; break;
        case UserResponceType::Negative: actions = NegativeAction; break;
        // Returns before CleanUp, so an unknown response leaves the prompt open with its callbacks
        // kept.
        default: platform::Log::Info(platform::Format("Case Not HANDLED for {0}", static_cast<int>(response))); return;
    }
    for (auto& action : actions)
        if (action) action();
    CleanUp();
}

void PromptManager::CleanUp() {
    PositiveAction.clear();
    NegativeAction.clear();
    promptMenu.HideUIElement();
    if (background) background->SetActive(false);
    Owner().SetActive(false);
}

void PromptManager::BackgroundVisibility(bool visible) {
    if (background) background->SetActive(visible);
}

void PromptManager::PromptVisibility(bool visible) {
    Owner().SetActive(visible);
}

}  // namespace game
