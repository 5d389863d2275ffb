#pragma once
// The console panel: a scrolling text of entries with controls to clear it, go to the bottom, minimise it, hide its
// text area, make it full screen, move it up and down and put it back, and a slider for the background's opacity.
// It sits on the root of the console template. A page holds the banner and 51 entries; the next entry clears the
// text and starts a new page of 52.
//
// Margins are the text's insets in the scroll content (left, top, right, bottom); each entry lowers the bottom one
// by a line. The scroll content is kept as tall as the text needs.

#include <string>

#include <glm/glm.hpp>

#include "foundation/console/EventSystem.h"
#include "foundation/console/IScreenLogger.h"
#include "foundation/console/MoveConsole.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class ScreenConsoleUI : public IScreenLogger {
public:
    // Wired by content.
    bool enableConsoleLogs = false;  // also write each entry to the platform log
    platform::Ref<platform::Text> consoleText;
    platform::Ref<platform::ScrollRect> scrollRect;
    platform::Ref<platform::RectTransform> panelRect;
    platform::Ref<game::MoveConsole> moveConsole;
    float minimizedHeight = 80;
    platform::Ref<platform::Button> goDownButton;
    platform::Ref<platform::Button> clearConsoleButton;
    platform::Ref<platform::Button> minimizeButton;
    platform::Ref<platform::Button> hideButton;
    platform::Ref<platform::Button> moveConsoleButton;
    platform::Ref<platform::Button> resetConsolePositionButton;
    platform::Ref<platform::Button> fullScreenToggle;
    platform::Ref<platform::Slider> brightnessSlider;

    /// The height the panel takes in full screen.
    static constexpr float kFullScreenHeight = 2000;
    /// Entries on a page after which the next one clears the text.
    static constexpr int kPageEntries = 51;

    // Kept by the panel.
    int logLength = 0;  // entries since the last automatic clear
    bool isFullScreen = false;
    bool isMinimizedConsole = false;
    bool isHideConsole = false;
    bool isMovingConsole = false;
    platform::Ref<platform::Object> goDownButtonObject;
    platform::Ref<platform::Object> scrollRectObject;
    platform::Ref<platform::Object> resetButtonObject;
    platform::Ref<platform::Object> fullScreenButtonObject;
    platform::Ref<platform::Image> hideButtonImage;
    platform::Ref<platform::Image> scrollRectImage;
    glm::vec4 backgroundOriginalColor{1};
    glm::vec4 textMargins{0};  // left, top, right, bottom
    glm::vec4 originalTextMargins{0};
    glm::vec2 panelOriginalHeight{0};  // the panel's width and height at creation
    glm::vec3 originalPanelPosition{0};
    platform::Ref<game::EventSystem> eventSystem;

    void InitScreenText() override;
    void UpdateScreenConsoleText(const std::string& message, LogType logType,
                                 platform::Ref<platform::Object> classObject, bool withDate) override;
    /// Empties the text and restores the original margins; the entry count stays.
    void ClearConsole() override;
    /// At the end of this frame, shows the bottom of the text.
    void ScrollToBottom();

    // The controls' actions.
    void ToggleFullScreen();
    void ToggleMinimize();
    void ToggleHide();
    void ToggleMove();
    void ResetConsolePosition();
    void OnFinishConsoleMove();
    void SetBrightness(float value);
    void OnScroll(glm::vec2 position);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// "<color=green>[<color=grey>HH:mm:ss:ffff</color>]</color> " at the local time now.
    static std::string TimeStamp();

private:
    void WireControls();
    /// The text's current insets in its scroll content.
    glm::vec4 ReadMargins() const;
    /// Puts the margins on the text and fits the content to it.
    void ApplyMargins(glm::vec4 margins);
    glm::vec3 PanelPosition() const;
    platform::Routine ScrollAtEndOfFrame();
    platform::Routine HideAfterASecond();

    platform::RoutineHandle scrollRoutine_;
    bool scrolling_ = false;
};

}  // namespace game
