/*
 * Each time the page is enabled, a routine waits for the profile and then the challenges before
 * RefreshLock reads the user level and shows either the long mode's button or its locked twin.
 */
#include "shell/LandingPage.h"

#include "platform/core/Format.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"

namespace game {

void LandingPage::OnEnable() {
    StartRoutine(WaitThenRefresh());
}

platform::Routine LandingPage::WaitThenRefresh() {
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    co_await platform::Until([] { return ProfileManager::PlayerChallengesLoaded; });
    RefreshLock();
}

void LandingPage::RefreshLock() {
    const int level = MainMenuScreen::UserLevel();
    // Strictly above: level 16 is the first that opens the mode.
    const bool open = level > 15;
    if (LongGameModeBtn) LongGameModeBtn->SetActive(open);
    if (LongGameModeLockedBtn) LongGameModeLockedBtn->SetActive(!open);
    if (!open && LockedText) LockedText->SetValue(platform::Format("PLAYER     Lvl   {0}/15", level));
}

}  // namespace game
