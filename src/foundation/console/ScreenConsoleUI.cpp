/*
 * Turns log messages into coloured rich text in a scrolling panel and answers the panel's buttons
 * and slider. Creation wires the controls and records the panel's size, position and text margins;
 * the toggles, the position reset and the clear go back to these values, so creation has to come
 * first. Each entry is appended to the whole text, then the margins are applied, the content is
 * resized and a scroll to the bottom is requested. The panel keeps its entries nowhere but in that
 * text, so a clear drops them for good.
 */
#include "foundation/console/ScreenConsoleUI.h"

#include <algorithm>

#include "foundation/console/ScreenConsole.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace game {

namespace {

platform::LogLevel LevelOf(LogType type) {
    switch (type) {
        case LogType::Warning: return platform::LogLevel::Warning;
        case LogType::Error: return platform::LogLevel::Error;
        case LogType::Log: break;
    }
    // Reached by plain entries, and by any value outside the named cases.
    return platform::LogLevel::Info;
}

const char* EntryPattern(LogType type) {
    switch (type) {
        case LogType::Error: return "<color=red>{0}</color>";
        case LogType::Warning: return "<color=yellow>{0}</color>";
        case LogType::Log: break;
    }
    return "<color=white>{0}</color>";
}

constexpr const char* kRule = "<color=grey>------------------</color>";
constexpr const char* kBand = "<color=green>==============================</color>";
constexpr const char* kTitle = "<color=green>======== Screen Console =========</color>";

}  // namespace

// The outer green colours the brackets and the inner grey the time, so the grey tag has to close
// before the right bracket.
std::string ScreenConsoleUI::TimeStamp() {
    std::string stamp = "<color=green>[<color=grey>";
    stamp.append(platform::Format("{0:HH:mm:ss:ffff}", platform::DateTime::Now())).append("</color>]</color> ");
    return stamp;
}

// ---- text ----

void ScreenConsoleUI::InitScreenText() {
    if (!consoleText) return;
    std::string text = consoleText->Value();
    text.append(TimeStamp()).append("\n");
    for (const char* line : {kBand, kBand, kTitle, kBand, kBand, kRule}) text.append(line).append("\n");
    consoleText->SetValue(std::move(text));
    // Seven lines were added: the time stamp's own and six of banner. At a font size of 20 the
    // bottom margin drops by 140.
    textMargins.w -= 7 * consoleText->FontSize();
    ApplyMargins(textMargins);
    ScrollToBottom();
}

// Counting and the platform log come before the check for a text, so both go on working when the
// panel has none.
void ScreenConsoleUI::UpdateScreenConsoleText(const std::string& message, LogType logType,
                                              platform::Ref<platform::Object> classObject, bool withDate) {
    // The entry that triggers the clear is not counted itself: logLength goes from 51 to 0, this
    // message becomes the first on the empty page, and 51 more fit before the next clear.
    if (logLength >= kPageEntries) {
        ClearConsole();
        logLength = 0;
    } else {
        ++logLength;
    }
    if (enableConsoleLogs) {
        platform::Log::Write(LevelOf(logType), message, classObject ? classObject->Path() : std::string());
    }
    if (!consoleText) return;
    std::string text = consoleText->Value();
    if (withDate) text += TimeStamp();
    text.append(platform::Format(EntryPattern(logType), message)).append("\n");
    text.append(kRule).append("\n");
    consoleText->SetValue(std::move(text));
    textMargins.w -= consoleText->FontSize();
    ApplyMargins(textMargins);
    ScrollToBottom();
}

// A clear by button does not put off the automatic one: pressed after 30 entries of the first
// page, it leaves room for 21 more before the following entry empties the text again. The banner
// is not written again.
void ScreenConsoleUI::ClearConsole() {
    if (consoleText) consoleText->SetValue({});
    textMargins = originalTextMargins;
    ApplyMargins(textMargins);
    ScrollToBottom();
}

// The maximum corner's offsets change sign to become insets: an OffsetMax of (-12, -8) reads as
// right 12 and top 8. ApplyMargins reverses this mapping, so the two have to change together.
glm::vec4 ScreenConsoleUI::ReadMargins() const {
    if (!consoleText) return glm::vec4(0);
    auto& rect = consoleText->Rect();
    return {rect.OffsetMin().x, -rect.OffsetMax().y, -rect.OffsetMax().x, rect.OffsetMin().y};
}

// The content is resized only when it is the text's direct parent; otherwise the text still gets
// its insets and the content keeps its height.
void ScreenConsoleUI::ApplyMargins(glm::vec4 margins) {
    if (!consoleText) return;
    auto& rect = consoleText->Rect();
    rect.SetOffsetMin({margins.x, margins.w});
    rect.SetOffsetMax({-margins.z, -margins.y});
    // The content holds the whole text, so the view scrolls over all of it; a lowered bottom margin only lets the
    // text's own rectangle reach below.
    if (scrollRect && scrollRect->content && consoleText->Owner().Parent().TryGet() == &scrollRect->content->Owner()) {
        // With top 10, a preferred height of 300 and bottom -140 the content becomes 310 high, not
        // 170.
        const float height = margins.y + consoleText->PreferredHeight() + std::max(0.0f, margins.w);
        scrollRect->content->SetHeight(height);
    }
}

// Keeps at most one scroll pending: when several entries arrive in one frame, each stops the
// routine of the one before, and only the last moves the view.
void ScreenConsoleUI::ScrollToBottom() {
    if (scrolling_) StopRoutine(scrollRoutine_);
    scrolling_ = false;
    if (!scrollRect) return;
    // An inactive panel is moved at once, without a routine, so nothing is left pending.
    if (!Owner().ActiveInHierarchy()) {
        scrollRect->SetVerticalNormalizedPosition(0);
        return;
    }
    // Raised before the routine starts, because the routine lowers it itself when it is done.
    scrolling_ = true;
    scrollRoutine_ = StartRoutine(ScrollAtEndOfFrame());
}

platform::Routine ScreenConsoleUI::ScrollAtEndOfFrame() {
    co_await platform::EndOfFrame();
    scrolling_ = false;
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

// ---- controls ----

void ScreenConsoleUI::ToggleFullScreen() {
    isFullScreen = !isFullScreen;
    if (!panelRect) return;
    // Only the height changes. Leaving full screen returns to the height at creation, even if the
    // panel was minimised before.
    panelRect->SetSize({panelOriginalHeight.x, isFullScreen ? kFullScreenHeight : panelOriginalHeight.y});
}

// Drops the full screen flag, so the next press of the full screen button enlarges the panel
// rather than restoring its height.
void ScreenConsoleUI::ToggleMinimize() {
    isFullScreen = false;
    isMinimizedConsole = !isMinimizedConsole;
    if (!panelRect) return;
    panelRect->SetSize({panelOriginalHeight.x, isMinimizedConsole ? minimizedHeight : panelOriginalHeight.y});
}

void ScreenConsoleUI::ToggleHide() {
    isHideConsole = !isHideConsole;
    if (scrollRectObject) scrollRectObject->SetActive(!isHideConsole);
    if (!hideButtonImage) return;
    if (isHideConsole) {
        glm::vec4 faded = hideButtonImage->Color();
        // The halving does not build up over repeated presses, because showing the text again sets
        // the tint to opaque white: from 1 the alpha goes to 0.5 and back to 1.
        faded.w *= 0.5f;
        hideButtonImage->SetColor(faded);
    } else {
        hideButtonImage->SetColor({1, 1, 1, 1});
    }
}

void ScreenConsoleUI::ToggleMove() {
    isMovingConsole = !isMovingConsole;
    if (moveConsole) moveConsole->EnableMoveConsole(isMovingConsole);
}

void ScreenConsoleUI::ResetConsolePosition() {
    if (panelRect) panelRect->SetWorldPosition({originalPanelPosition.x, originalPanelPosition.y});
    isMovingConsole = false;
    if (moveConsole) moveConsole->EnableMoveConsole(false);
}

// Handed to moveConsole in OnCreate as its callback.
void ScreenConsoleUI::OnFinishConsoleMove() {
    isMovingConsole = false;
    if (!resetButtonObject) return;
    const glm::vec3 offset = PanelPosition() - originalPanelPosition;
    // The squared distance is compared, so the limit is 1e-5 units: a panel back in its place
    // hides the button, one moved by 3 gives 9 and shows it.
    resetButtonObject->SetActive(glm::dot(offset, offset) >= 1e-10f);
}

// Replaces only the alpha and keeps the background's colour; a value of 1.4 counts as 1.
void ScreenConsoleUI::SetBrightness(float value) {
    if (!scrollRectImage) return;
    glm::vec4 color = scrollRectImage->Color();
    color.w = std::clamp(value, 0.0f, 1.0f);
    scrollRectImage->SetColor(color);
}

// Position 0 is the bottom, so at 0.05 the button stays hidden and at 0.3 it shows.
void ScreenConsoleUI::OnScroll(glm::vec2 position) {
    if (goDownButtonObject) goDownButtonObject->SetActive(position.y > 0.1f);
}

// With z fixed at 0, the stored and the current position can differ only in the plane.
glm::vec3 ScreenConsoleUI::PanelPosition() const {
    return panelRect ? glm::vec3(panelRect->WorldPosition(), 0) : glm::vec3(0);
}

// ---- set-up ----

void ScreenConsoleUI::OnCreate() {
    eventSystem = Owner().GetInChildren<game::EventSystem>(true);
    if (eventSystem) {
        bool another = false;
        // The panel's own event system is switched on only when this search finds no other.
        for (const auto& other : platform::FindObjectsOfType<game::EventSystem>())
            if (other != eventSystem) another = true;
        if (!another) {
            platform::Log::Info("Enabling Prefab Event System");
            eventSystem->Owner().SetActive(true);
        }
    }
    WireControls();
    if (moveConsole) moveConsole->Init(panelRect, this, &ScreenConsoleUI::OnFinishConsoleMove);
    if (panelRect) {
        panelOriginalHeight = panelRect->Size();
        originalPanelPosition = PanelPosition();
    }
    originalTextMargins = textMargins = ReadMargins();
}

// Without a scroll rect the controls in its branch stay unwired and unreported; the move, reset
// and panel checks at the end run either way.
void ScreenConsoleUI::WireControls() {
    auto missing = [this](const char* text) { platform::Log::Error(text, Owner().Path()); };
    if (!scrollRect) {
        missing("Scroll Rect is Null");
    } else {
        scrollRectObject = &scrollRect->Owner();
        // Has to be fetched before the slider is set below: SetBrightness needs the image, and it
        // changes the alpha that backgroundOriginalColor records first.
        scrollRectImage = scrollRect->Owner().Get<platform::Image>();
        if (scrollRectImage) backgroundOriginalColor = scrollRectImage->Color();
        scrollRect->onValueChanged.Add(this, &ScreenConsoleUI::OnScroll);
        if (!consoleText) missing("Console Text is Null");
        if (!brightnessSlider) {
            missing("Slider is Null");
        } else {
            brightnessSlider->onValueChanged.Add(this, &ScreenConsoleUI::SetBrightness);
            brightnessSlider->SetValue(0.5f);
            SetBrightness(brightnessSlider->Value());  // also when the slider already stood there
        }
        if (!fullScreenToggle) {
            missing("Full Screen Button is Null");
        } else {
            fullScreenButtonObject = &fullScreenToggle->Owner();
            fullScreenToggle->onClick.Add(this, &ScreenConsoleUI::ToggleFullScreen);
        }
        if (!goDownButton) {
            missing("Console Button is Null");
        } else {
            goDownButtonObject = &goDownButton->Owner();
            goDownButtonObject->SetActive(false);
            goDownButton->onClick.Add(this, &ScreenConsoleUI::ScrollToBottom);
        }
        if (!clearConsoleButton) {
            missing("Clear Console Button is Null");
        } else {
            clearConsoleButton->onClick.Add(this, &ScreenConsoleUI::ClearConsole);
        }
        if (!minimizeButton) {
            missing("Minimize Button is Null");
        } else {
            minimizeButton->onClick.Add(this, &ScreenConsoleUI::ToggleMinimize);
        }
        if (!hideButton) {
            missing("Hide Button Is Null");
        } else {
            hideButtonImage = hideButton->Owner().Get<platform::Image>();
            hideButton->onClick.Add(this, &ScreenConsoleUI::ToggleHide);
        }
        if (!moveConsoleButton) {
            missing("Move Button Is Null");
        } else {
            moveConsoleButton->onClick.Add(this, &ScreenConsoleUI::ToggleMove);
        }
    }
    if (!moveConsole) missing("Move Console is Null");
    if (!resetConsolePositionButton) {
        missing("Reset Console Position Button is Null");
    } else {
        resetButtonObject = &resetConsolePositionButton->Owner();
        // Stays hidden until OnFinishConsoleMove finds the panel away from its starting place.
        resetButtonObject->SetActive(false);
        resetConsolePositionButton->onClick.Add(this, &ScreenConsoleUI::ResetConsolePosition);
    }
    if (!panelRect) missing("Panel Rect is Null");
}

void ScreenConsoleUI::OnStart() {
    StartRoutine(HideAfterASecond());
}

platform::Routine ScreenConsoleUI::HideAfterASecond() {
    co_await platform::Seconds(1);
    // Uses the hide button's own action, so the flag, the text area and the button's tint change
    // together.
    ToggleHide();
}

void ScreenConsoleUI::OnDestroy() {
    // The identity check lets a panel that is no longer the registered one go away without
    // disposing of its successor.
    if (ScreenConsole::screenConsoleUI.TryGet() == this) ScreenConsole::Dispose();
}

}  // namespace game
