/*
 * Shows and hides a UI element with its backdrop, by sliding or scaling it. SetUp records the
 * resting position and sets the initial visibility, ShowUIElement activates both objects and can
 * start an entry tween, and HideUIElement starts the exit tween and deactivates them when it
 * completes. ShowAutoHide chains the two with a wait between, on a routine run by UIManager. The
 * tweens are unscaled, so the game's time scale does not slow them.
 */
#include "shell/widgets/UIAnimation.h"

#include "platform/animation/Tween.h"
#include "platform/core/Log.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Takes the animation by value, so the waiting routine holds its own copy whatever becomes of the
// caller's object. onComplete is called once the exit tween has been started, without waiting for
// its end.
platform::Routine AutoHide(UIAnimation animation, std::function<void()> onComplete) {
    animation.ShowUIElement(false, false);
    co_await platform::RealSeconds(animation.timeToHide);
    animation.HideUIElement();
    if (onComplete) onComplete();
    *animation.autoHiding = false;
}

}  // namespace

void UIAnimation::SetUp(bool initialState) {
    if (UIElement) UIElement->SetActive(initialState);
    if (backGround) backGround->SetActive(initialState);
    elementTransForm = UIElement;
    // Has to be read while the element is at rest, since a show with overrideShow puts it back
    // here.
    if (UIElement) initPosition = glm::vec2(UIElement->LocalPosition());
    HasInitialized = true;
}

void UIAnimation::Validate() {
    if (!UIElement) {
        platform::Log::Error("UI Element is Null");
        return;
    }
    if (!elementTransForm) elementTransForm = UIElement;
}

void UIAnimation::ShowUIElement(bool overrideShow, bool stayOnScreen) {
    if (!UIElement) return;
    // A hide still under way would put the element away, and leave its backdrop, once this show has begun.
    platform::Tweens::Cancel(UIElement);
    if (overrideShow) {
        UIElement->SetActive(false);
        UIElement->SetLocalPosition({initPosition, 0});
    }
    if (backGround) backGround->SetActive(true);
    UIElement->SetActive(true);
    if (stayOnScreen) return;
    const auto& in = AnimateInSettings;
    if (animationType == UIAnimationType::PopUp) {
        platform::Tweens::LocalMoveY(UIElement, in.YOffsetDistance, in.DurationTime).SetEase(in.EaseType).SetUnscaled();
    } else {
        UIElement->SetLocalScale(glm::vec3(0));
        platform::Tweens::Scale(UIElement, 1.0f, in.DurationTime).SetEase(in.EaseType).SetUnscaled();
    }
}

void UIAnimation::HideUIElement() {
    if (!UIElement) return;
    const auto& out = AnimateOutSettings;
    // Copied for the callback instead of capturing this: the tween can outlive the animation
    // object, as with the copy held by AutoHide.
    auto element = UIElement;
    auto back = backGround;
    auto done = [element, back] {
        if (back) back->SetActive(false);
        if (element) element->SetActive(false);
    };
    if (animationType == UIAnimationType::PopUp) {
        platform::Tweens::LocalMoveY(UIElement, out.YOffsetDistance, out.DurationTime)
            .SetEase(out.EaseType)
            .SetUnscaled()
            .OnComplete(done);
    } else {
        platform::Tweens::Scale(UIElement, 0.0f, out.DurationTime).SetEase(out.EaseType).SetUnscaled().OnComplete(done);
    }
}

void UIAnimation::DisableUI() {
    if (backGround) backGround->SetActive(false);
    if (UIElement) UIElement->SetActive(false);
}

void UIAnimation::ShowAutoHide(std::function<void()> onStart, std::function<void()> onComplete) {
    // Both early returns come before onStart, so a refused call runs neither callback.
    if (IsAnimating()) return;
    auto runner = UIManager::Instance();
    if (!runner) return;
    if (onStart) onStart();
    *autoHiding = true;
    runner->StartRoutine(AutoHide(*this, std::move(onComplete)));
}

bool UIAnimation::IsAnimating() const {
    return autoHiding && *autoHiding;
}

}  // namespace game
