/*
 * Shows download messages on a panel that opens whole, shrinks to a badge and can be hidden.
 * InitUI records the panel's layout, and Minimize animates away from that layout or restores it.
 * ShowPopUp and ShowNotification restore the panel before showing their text, and shrink_ holds
 * the pending shrink so that a newer message can stop it. Progress reports bring back the figure
 * that ShowPopUp hides.
 */
#include "levelruns/download/DownloadPopupUI.h"

#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "platform/animation/Tween.h"
#include "platform/core/Format.h"
#include "platform/ui/RectTransform.h"

namespace game {

namespace {

// Gives null for an empty reference as well as for an object without a RectTransform, so callers
// need one test.
platform::RectTransform* RectOf(const platform::Ref<platform::Object>& o) {
    if (!o) return nullptr;
    auto rect = o->Get<platform::RectTransform>();
    return rect ? rect.TryGet() : nullptr;
}

}  // namespace

void DownloadPopupUI::OnCreate() {
    Validate();
}

void DownloadPopupUI::OnEnable() {
    InitUI();
}

void DownloadPopupUI::InitUI() {
    // Reading the layout again from a shrunk panel would make the badge the size and place that
    // Minimize restores.
    if (popUp.HasInitialized) return;
    popUp.SetUp(false);
    if (auto* rect = RectOf(popUpPanel)) {
        orignalPanelDelta = rect->SizeDelta();
        originalPos = rect->AnchoredPosition();
    }
    if (popUpPanel) originalScale = glm::vec2(popUpPanel->LocalScale());
}

// Missing references are logged and do not stop the pop-up: the other methods test them before
// use.
void DownloadPopupUI::Validate() {
    if (popUp.UIElement) popUp.Validate();
    auto missing = [this](const char* message) {
        HSDebug::LogError(message, Owner());
        ScreenConsole::LogError(message);
    };
    if (!detailsObject) missing("Details Object is Null");
    if (!popUpPanel) missing("popUpPanel Object is Null");
    if (!titleText) missing("Title Text is Null");
    if (!persentageText) missing("Persentage Text is Null");
}

void DownloadPopupUI::ShowPopUp(const std::string& message, bool autoHide) {
    InitUI();
    persentage = 0;
    // The last group's figure would stand beside the next group's message ("Started Downloading Jungle 100%"):
    // the percentage comes back with the first report for the new message.
    EnablePersentage(false);
    EnableGameObject(true);
    // The quick reset also cancels running animations, so a message that arrives while the panel
    // is a badge appears whole.
    Minimize(false, true);
    if (autoHide) {
        // A shrink left waiting by an earlier message that stays would otherwise turn this one
        // into a badge.
        if (shrink_) StopRoutine(shrink_);
        shrink_ = {};
        popUp.ShowAutoHide();
    } else {
        popUp.ShowUIElement(false, false);
        ShrinkLater();
    }
    if (titleText) titleText->SetValue(message);
}

// Unlike ShowPopUp, this leaves the percentage and its group as they stand.
void DownloadPopupUI::ShowNotification(const std::string& message) {
    InitUI();
    EnableGameObject(true);
    if (titleText) titleText->SetValue(message);
    Minimize(false, true);
    popUp.ShowUIElement(true, false);
    ShrinkLater();
}

void DownloadPopupUI::ShrinkLater() {
    // The last message's wait would shrink this one before it is read.
    if (shrink_) StopRoutine(shrink_);
    shrink_ = StartRoutine(TurnIntoSmallPopUp());
}

platform::Routine DownloadPopupUI::TurnIntoSmallPopUp() {
    co_await platform::RealSeconds(delayToMinimisePopUp);
    Minimize(true, false);
}

// Shrinks when `minmized` is true, whatever `quickReset` says; otherwise restores the recorded
// layout, at once or animated. Without a panel rectangle nothing changes, the details area
// included.
void DownloadPopupUI::Minimize(bool minmized, bool quickReset) {
    auto* rect = RectOf(popUpPanel);
    if (!rect) return;
    // The accessors run in later frames, so they hold the panel reference by value; `rect` serves
    // this call only.
    platform::Ref<platform::Object> panel = popUpPanel;
    auto size = [panel] { return panel->Get<platform::RectTransform>()->SizeDelta(); };
    auto setSize = [panel](glm::vec2 v) { panel->Get<platform::RectTransform>()->SetSizeDelta(v); };
    auto x = [panel] { return panel->Get<platform::RectTransform>()->AnchoredPosition().x; };
    auto setX = [panel](float v) {
        auto r = panel->Get<platform::RectTransform>();
        r->SetAnchoredPosition({v, r->AnchoredPosition().y});
    };
    // A leftover animation would go on writing the size, position or scale set below.
    platform::Tweens::Cancel(panel);
    if (minmized) {
        if (detailsObject) detailsObject->SetActive(false);
        const float toX = minimizeXPosition;
        const AnimationBasicSettings in = inAnimation;
        // Narrows first, then slides: with the default width of 200, a panel recorded at 600 by
        // 120 becomes 200 by 120 in half a second, and only then moves to toX. The scaling runs
        // beside this from the start.
        platform::Tweens::To<glm::vec2>(panel, size, setSize, {mimizedWidth, orignalPanelDelta.y}, 0.5f)
            .SetEase(in.EaseType)
            .SetUnscaled()
            .OnComplete([panel, x, setX, toX, in] {
                // The panel may be gone by the time the narrowing ends.
                if (panel)
                    platform::Tweens::To<float>(panel, x, setX, toX, in.DurationTime)
                        .SetEase(in.EaseType)
                        .SetUnscaled();
            });
        platform::Tweens::Scale(panel, minimizeScale, in.DurationTime).SetEase(in.EaseType).SetUnscaled();
    } else if (quickReset) {
        if (detailsObject) detailsObject->SetActive(true);
        rect->SetSizeDelta(orignalPanelDelta);
        rect->SetAnchoredPosition(originalPos);
        panel->SetLocalScale({originalScale, 1});
    } else {
        const AnimationBasicSettings out = outAnimation;
        const glm::vec2 delta = orignalPanelDelta;
        platform::Ref<platform::Object> details = detailsObject;
        platform::Tweens::Scale(panel, glm::vec3(originalScale, 1), out.DurationTime)
            .SetEase(out.EaseType)
            .SetUnscaled();
        // The shrink in reverse: slide back, widen, then show the details. With a DurationTime of
        // 0.3 the details return after about 0.8 seconds, when there is room for them again.
        platform::Tweens::To<float>(panel, x, setX, originalPos.x, out.DurationTime)
            .SetEase(out.EaseType)
            .SetUnscaled()
            .OnComplete([panel, size, setSize, delta, out, details] {
                if (!panel) return;
                platform::Tweens::To<glm::vec2>(panel, size, setSize, delta, 0.5f)
                    .SetEase(out.EaseType)
                    .SetUnscaled()
                    .OnComplete([details] {
                        if (details) details->SetActive(true);
                    });
            });
    }
}

void DownloadPopupUI::HidePopUp(float delayLength, bool quickReset) {
    if (!popUp.HasInitialized) return;
    // A delay of zero or less hides within this call.
    if (delayLength > 0) {
        StartRoutine(HideDelay(delayLength, quickReset));
        return;
    }
    Hide(quickReset);
}

platform::Routine DownloadPopupUI::HideDelay(float delay, bool quickReset) {
    co_await platform::RealSeconds(delay);
    Hide(quickReset);
}

void DownloadPopupUI::Hide(bool quickReset) {
    popUp.HideUIElement();
    EnableGameObject(false);
    Minimize(false, quickReset);
}

std::string DownloadPopupUI::FormatPersentage(float percent) {
    if (percent >= 99) return "100%";
    return platform::FormatNumber(static_cast<double>(percent), "0.00") + "%";
}

void DownloadPopupUI::UpdatePersentage(float pe) {
    // Takes a fraction and keeps a percentage: 0.4667 is shown as "46.67%".
    persentage = pe * 100;
    // While the element is not visible only the number is kept; the text and its group wait for a
    // report that arrives when it is.
    if (!popUp.UIElement || !popUp.UIElement->ActiveInHierarchy()) return;
    EnablePersentage(true);
    if (persentageText) persentageText->SetValue(FormatPersentage(persentage));
}

void DownloadPopupUI::EnablePersentage(bool isEnabled) {
    if (persentagegroup) persentagegroup->SetActive(isEnabled);
}

void DownloadPopupUI::EnableTapToDismiss(bool tapToDissmiss) {
    // Ends a waiting shrink and a delayed hide alike, since both run as routines of this
    // component.
    StopAllRoutines();
    if (tapToDissmiss) popUp.ShowAutoHide();
}

void DownloadPopupUI::EnableGameObject(bool isVisable) {
    Owner().SetActive(isVisable);
}

}  // namespace game
