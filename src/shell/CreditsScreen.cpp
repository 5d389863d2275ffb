/*
 * Scrolls the credits with a routine that lives as long as the scroll flag, so a touch, hiding the
 * screen or reaching the bottom each end it by clearing that flag.
 */
#include "shell/CreditsScreen.h"

namespace game {

void CreditsScreen::OnEnable() {
    if (interactImage) interactImage->SetActive(true);
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    scrollPos = 1;
    scroll = true;
    StartRoutine(Scroll());
}

void CreditsScreen::OnDisable() {
    scroll = false;
}

void CreditsScreen::OnInteract() {
    scroll = false;
    if (interactImage) interactImage->SetActive(false);
}

platform::Routine CreditsScreen::Scroll() {
    while (scroll) {
        // The default speed of 20 takes 0.002 off per frame, so the full way takes about 500
        // frames and depends on the frame rate.
        scrollPos -= scrollSpeed / 10000;
        if (scrollPos <= 0) {
            scrollPos = 0;
            scroll = false;
        }
        if (scrollRect) scrollRect->SetVerticalNormalizedPosition(scrollPos);
        co_await platform::NextFrame();
    }
}

}  // namespace game
