/*
 * Turns drags and arrow presses into page changes on a row that slides as one panel. panelLocation
 * is the row's resting place, not its momentary one, and drags, slides and jumps are all measured
 * from it. Page changes by drag or arrow adjust currentPage and the owner's SelectedLevelNumber in
 * step and then call FocusOnNewPage, which refreshes the display and starts the slide.
 * FocusOnLevel moves the row without a slide and leaves the owner's number to its caller.
 */
#include "levelruns/screens/LevelSelectSwiping.h"

#include <algorithm>
#include <cmath>

#include "levelruns/screens/NewLevelSelect.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace game {

float LevelSelectSwiping::ScreenWidth() {
    return platform::CanvasSystem::kCanvasSize.x;
}

// Reads the resting place once. A later reading could catch the row in the middle of a drag or
// slide and shift each page after it.
void LevelSelectSwiping::TakeLocation() {
    if (loaded) return;
    if (auto rect = Owner().Get<platform::RectTransform>()) panelLocation = rect->AnchoredPosition();
    loaded = true;
}

void LevelSelectSwiping::OnStart() {
    TakeLocation();
    if (currentPage == 1 && leftButton) leftButton->SetActive(false);
}

float LevelSelectSwiping::PanelX() const {
    auto rect = Owner().Get<platform::RectTransform>();
    return rect ? rect->AnchoredPosition().x : 0;
}

void LevelSelectSwiping::SetPanelX(float x) {
    if (auto rect = Owner().Get<platform::RectTransform>()) rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

void LevelSelectSwiping::OnDrag(platform::PointerEventData& e) {
    TakeLocation();
    if (newLevelSelect) newLevelSelect->DragStarted();
    // Measured from the press and the resting place rather than added up per event: a finger 200
    // to the left puts the row 100 left of rest.
    SetPanelX(panelLocation.x + (e.position.x - e.pressPosition.x) * 0.5f);
}

void LevelSelectSwiping::OnEndDrag(platform::PointerEventData& e) {
    TakeLocation();
    // Has to come before the page changes, because it expands the icon at the selected number, the
    // same one that DragStarted shrank.
    if (newLevelSelect) newLevelSelect->DragEnded();
    // Positive means the finger went left, towards the next page. On a width of 1000, moving 250
    // left gives 0.25, which passes the default threshold of 0.2.
    const float share = (e.pressPosition.x - e.position.x) / ScreenWidth();
    if (std::abs(share) >= percentThreshold) {
        glm::vec2 target = panelLocation;
        if (share > 0 && currentPage < totalPages) {
            ++currentPage;
            if (newLevelSelect) ++newLevelSelect->SelectedLevelNumber;
            target.x -= ScreenWidth();
        } else if (share < 0 && currentPage >= 2) {
            --currentPage;
            if (newLevelSelect) --newLevelSelect->SelectedLevelNumber;
            target.x += ScreenWidth();
        }
        // At the first or last page the target is still the resting place, so a long drag outwards
        // slides back.
        FocusOnNewPage(target);
        return;
    }
    glm::vec2 from = panelLocation;
    from.x = PanelX();
    StopRoutine(move_);
    move_ = StartRoutine(SmoothMove(from, panelLocation, easing));
}

void LevelSelectSwiping::ShowArrows() {
    if (leftButton) leftButton->SetActive(currentPage != 1);
    if (rightButton) rightButton->SetActive(currentPage != totalPages);
}

// Callers update currentPage and the selected number first, since the arrows and the owner's texts
// are drawn from them here.
void LevelSelectSwiping::FocusOnNewPage(glm::vec2 location) {
    ShowArrows();
    if (newLevelSelect) newLevelSelect->LevelNumberChanged();
    glm::vec2 from = panelLocation;
    from.x = PanelX();
    StopRoutine(move_);
    move_ = StartRoutine(SmoothMove(from, location, easing));
    // Moved to the goal at once, while the slide is still under way, so another press counts from
    // the destination and the row stays aligned to whole pages.
    panelLocation = location;
}

void LevelSelectSwiping::LeftButtonPressed() {
    if (currentPage <= 1) return;
    --currentPage;
    if (newLevelSelect) {
        --newLevelSelect->SelectedLevelNumber;
        newLevelSelect->BumpButton();
    }
    FocusOnNewPage({panelLocation.x + ScreenWidth(), panelLocation.y});
}

void LevelSelectSwiping::RightButtonPressed() {
    if (currentPage >= totalPages) return;
    ++currentPage;
    if (newLevelSelect) {
        ++newLevelSelect->SelectedLevelNumber;
        newLevelSelect->BumpButton();
    }
    FocusOnNewPage({panelLocation.x - ScreenWidth(), panelLocation.y});
}

void LevelSelectSwiping::FocusOnLevel(int level) {
    TakeLocation();
    const int old = currentPage;
    currentPage = level;
    if (old == level) return;
    ShowArrows();
    if (newLevelSelect) newLevelSelect->LevelNumberChanged();
    StopRoutine(move_);
    // Going from page 2 to 5 moves the resting place three widths to the left.
    panelLocation.x -= static_cast<float>(level - old) * ScreenWidth();
    SetPanelX(panelLocation.x);
}

platform::Routine LevelSelectSwiping::SmoothMove(glm::vec2 start, glm::vec2 end, float seconds) {
    float t = 0;
    while (t <= 1) {
        t += platform::Time::DeltaTime() / seconds;
        const float c = std::clamp(t, 0.0f, 1.0f);
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // exactly half. The loop runs until t exceeds 1, and the clamp then makes the last step
        // land on the end itself.
        const float e = 3 * c * c - 2 * c * c * c;
        SetPanelX(start.x + (end.x - start.x) * e);
        co_await platform::NextFrame();
    }
}

}  // namespace game
