#pragma once
// A show/hide animation for a panel, embedded in a screen component and set up in the scene: it scales the panel in
// from nothing or slides it along its local y, and can show it for a while and hide it again by itself. It plays on
// unscaled time: a panel shown while a screen holds the game's time still still opens, and still goes away.

#include <functional>
#include <memory>

#include "platform/animation/Easing.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace game {

enum class UIAnimationType { Scale = 0, PopUp = 1 };

struct AnimationBasicSettings {
    platform::Ease EaseType = platform::Ease::OutElastic;
    float DurationTime = 0.5f;
};

struct AnimationTransitionSettings {
    platform::Ease EaseType = platform::Ease::OutElastic;
    float DurationTime = 0.5f;
    float YOffsetDistance = 0;  // the local y to slide to
};

struct UIAnimation {
    platform::Ref<platform::Object> UIElement;
    platform::Ref<platform::Object> backGround;  // optional, shown with it
    AnimationTransitionSettings AnimateInSettings{platform::Ease::OutElastic, 0.5f, 0};
    AnimationTransitionSettings AnimateOutSettings{platform::Ease::OutExpo, 0.2f, 0};
    UIAnimationType animationType = UIAnimationType::Scale;
    float timeToHide = 1.5f;
    bool HasInitialized = false;
    std::shared_ptr<bool> autoHiding = std::make_shared<bool>(false);  // the running auto-hide, shared by copies
    platform::Ref<platform::Object> elementTransForm;
    glm::vec2 initPosition{0};

    void SetUp(bool initialState);
    void Validate();
    void ShowUIElement(bool overrideShow, bool stayOnScreen);
    void HideUIElement();
    void DisableUI();
    /// Shows, waits `timeToHide`, hides; ignored while one runs. Runs on the screen manager, so an inactive caller
    /// does not stop it.
    void ShowAutoHide(std::function<void()> onStart = {}, std::function<void()> onComplete = {});
    bool IsAnimating() const;
};

}  // namespace game
