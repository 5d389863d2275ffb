#pragma once
// The small panel that tells the player what the content download is doing: a title line with the current message,
// a details area and a percentage. It shows a message and hides by itself, or shows one that stays: a message that
// stays, like a notification, is shown whole and shrinks after a moment into a badge at the side of the screen, so a
// download of many seconds does not lie over the screens the player goes on to. Its waits and animations run on
// unscaled time, as the download does: a screen that holds the game's time still stops neither.

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "shell/widgets/UIAnimation.h"

namespace game {

/// Marks a pop-up.
class IPopUp {
public:
    virtual ~IPopUp() = default;
};

class DownloadPopupUI : public platform::Component, public IPopUp {
public:
    UIAnimation popUp;
    platform::Ref<platform::Object> detailsObject;
    platform::Ref<platform::Object> popUpPanel;
    AnimationBasicSettings inAnimation;
    AnimationBasicSettings outAnimation;
    float delayToMinimisePopUp = 1;
    float mimizedWidth = 200;
    float minimizeXPosition = -350;
    float minimizeScale = 0.5f;
    glm::vec2 originalPos{0};
    glm::vec2 originalScale{1};
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> persentageText;
    platform::Ref<platform::Object> persentagegroup;
    float persentage = 0;
    glm::vec2 orignalPanelDelta{0};

    void ShowPopUp(const std::string& message, bool autoHide);
    void ShowNotification(const std::string& message);
    void HidePopUp(float delayLength, bool quickReset);
    void UpdatePersentage(float pe);
    void EnablePersentage(bool isEnabled);
    void Minimize(bool minmized, bool quickReset);
    void EnableTapToDismiss(bool tapToDissmiss);
    void EnableGameObject(bool isVisable);
    void InitUI();
    void Validate();

    platform::Routine TurnIntoSmallPopUp();
    platform::Routine HideDelay(float delay, bool quickReset);

    /// The percentage as shown, with its sign: two decimals below 99 ("46.67%"), "100%" from there.
    static std::string FormatPersentage(float percent);

    void OnCreate() override;
    void OnEnable() override;

private:
    void Hide(bool quickReset);
    /// Shrinks the panel into its badge after the moment a message is read in.
    void ShrinkLater();

    platform::RoutineHandle shrink_;
};

}  // namespace game
