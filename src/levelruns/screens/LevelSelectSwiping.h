#pragma once
// Moves the row of island pages of the story level select under the finger and under the arrow buttons, one page
// per level. A page is one screen width wide; a drag moves the row at half the finger's speed, and a release past
// a fifth of the screen turns the page.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class NewLevelSelect;

class LevelSelectSwiping : public platform::Component, public platform::IDragHandler, public platform::IEndDragHandler {
public:
    platform::Ref<NewLevelSelect> newLevelSelect;
    glm::vec2 panelLocation{0, 0};
    float percentThreshold = 0.2f;
    float easing = 0.2f;
    int totalPages = 1;
    int currentPage = 1;
    bool loaded = false;
    platform::Ref<platform::Object> leftButton;
    platform::Ref<platform::Object> rightButton;

    /// The width of one page: the screen's.
    static float ScreenWidth();

    void OnStart() override;
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override;

    void FocusOnNewPage(glm::vec2 location);
    void LeftButtonPressed();
    void RightButtonPressed();
    /// Jumps to the page of `level` at once.
    void FocusOnLevel(int level);

private:
    void TakeLocation();
    void ShowArrows();
    void SetPanelX(float x);
    float PanelX() const;
    platform::Routine SmoothMove(glm::vec2 start, glm::vec2 end, float seconds);

    platform::RoutineHandle move_{};
};

}  // namespace game
