/*
 * Keeps the home view in step with the profile: enabling it starts a routine that waits for the
 * profile and the challenges, pauses briefly and then runs Refresh. Refresh redraws the badges,
 * energy bar, hero icon and mission button, then opens at most one follow-up, leaving early as
 * soon as one applies. The button handlers hand over to UIManager or another screen, and some of
 * them also move a pending tutorial step forward.
 */
#include "shell/MainMenuScreen.h"

#include "economy/energy/FatigueSystem.h"
#include "economy/energy/screens/FatiguePopUpUI.h"
#include "economy/energy/screens/FatigueStatsUI.h"
#include "foundation/icons/IconConfig.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/characters/PlayerCharacter.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "meta/liveops/screens/LiveOpsScreen.h"
#include "meta/missions/MissionManager.h"
#include "meta/missions/screens/MissionUI.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace Log = platform::Log;

namespace {

void Show(const platform::Ref<platform::Object>& o, bool shown) {
    // Content may leave a reference unwired; such an object is skipped, so callers need no test of
    // their own.
    if (o) o->SetActive(shown);
}

int OpenChallenges(PersistentChallenges& list) {
    int count = 0;
    for (const auto& challenge : list.GetAllChallenges())
        if (challenge->IsCompleted() && !challenge->Claimed) ++count;
    return count;
}

}  // namespace

int MainMenuScreen::UserLevel() {
    auto table = UserExpRewardsConfig::Instance();
    // The fallback of 1 keeps level-gated features closed until the real level can be worked out.
    if (!table || !ProfileManager::PlayerPersistence) return 1;
    return table->GetLevelfromExp(ProfileManager::PlayerPersistence->UserExp().Value());
}

void MainMenuScreen::OnStart() {
    // The equipped hero's energy bar follows every energy change while the menu lives.
    auto popUp = FatiguePopUpUI::Instance();
    auto bar = currentActivePlayerFatigueSats ? currentActivePlayerFatigueSats->Get<FatigueStatsUI>()
                                              : platform::Ref<FatigueStatsUI>();
    // Both must exist at this moment, since the subscription is not tried again here. The bar's
    // first value does not depend on it, because Refresh writes the current energy itself.
    if (popUp && bar)
        popUp->OnCurrentActivePlayerFatigueUpdate.Add(
            [bar](std::shared_ptr<EnergySystemWrapper> wrapper) {
                if (bar) bar->UpdateFatigueStatsSlider(std::move(wrapper));
            },
            this);
}

void MainMenuScreen::OnEnable() {
    StartRoutine(WaitThenRefresh());
}

platform::Routine MainMenuScreen::WaitThenRefresh() {
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    // The button is only ever switched on here; at stage 1 it stays as the scene has it. It needs
    // the profile alone, so it does not wait for the challenges.
    if (ProfileManager::m_CampaignStage() > 1) Show(SettingsMenuButton, true);
    co_await platform::Until([] { return ProfileManager::PlayerChallengesLoaded; });
    co_await platform::Seconds(0.2f);
    Refresh();
}

void MainMenuScreen::Refresh() {
    Show(challengesNotification, true);
    ChallengeNotificationRefresh();
    auto energy = FatigueSystem::Instance();
    auto bar = currentActivePlayerFatigueSats ? currentActivePlayerFatigueSats->Get<FatigueStatsUI>()
                                              : platform::Ref<FatigueStatsUI>();
    // Without a current wrapper the bar keeps its last reading.
    if (energy && bar && energy->CurrentActiveWrapper()) bar->UpdateFatigueStatsSlider(energy->CurrentActiveWrapper());
    auto stored = ProfileManager::PlayerPersistence;
    if (stored && PlayerIcon) {
        auto icons = IconConfig::Instance();
        auto hero = stored->CharacterInventory().GetEquippedCharacter();
        if (icons && hero) PlayerIcon->SetSprite(icons->GetCharacterIcon(hero->CharacterType));
    }
    const bool samoan = stored && stored->CharacterInventory().IsCharacterUnlocked(CharacterTypes::Samoan);
    // Both conditions must hold: level 8 or higher, and the Samoan hero unlocked. At level 8
    // without that hero the button stays hidden.
    Show(MissionMenuButton, UserLevel() > 7 && samoan);
    if (auto missions = MissionManager::Instance())
        UpdateMissionsNotifications(missions->GetNumberOfCompletedMission());

    // Which pop-up opens is decided once the start-up has counted the login day; a refresh before that (the
    // loading screen hiding) would open the level-up under the login rewards that come after it.
    if (!ProfileManager::PlayerChallengesLoaded) return;
    auto screens = UIManager::Instance();
    auto guide = UITutorialManager::Instance();
    // Any one of these running guides holds back the login reward, so that it does not cover the
    // steps the player is following.
    const bool guideInProgress =
        guide && (guide->GoToBattleTutorialInProgress || guide->EquipAndUpgradeUITutorialInProgress ||
                  guide->TalentUpgradeTutInProgress || guide->PlaystylesTutProgress);
    // Login rewards come first, and the last day that opens them is day 15. When a tutorial blocks
    // them, control falls through to the checks below instead of stopping. Nothing here sets
    // HasSeenLogiinRewardScreen, so while it stays false later refreshes take this branch again.
    if (ProfileManager::FirstLoginOffTheDay && !ProfileManager::HasSeenLogiinRewardScreen && stored &&
        stored->DaysLoggedIn().Value() <= 15 && !UITutorialManager::FirstRunTutorialRunning() && !guideInProgress) {
        if (screens) screens->EnableLoginRewardMenu();
        return;
    }
    // An open progress-saved screen holds back the level-up and the tutorials, but not the login
    // reward decided above.
    if (screens && screens->ProgressSavedScreen && screens->ProgressSavedScreen->ActiveSelf()) return;
    // With level 4 and last claimed level 3 the level-up screen opens; once 4 is claimed the two
    // are equal and the check passes on.
    if (stored && UserLevel() > stored->UserLevel().GetLastClaimedLevel()) {
        if (screens) screens->LevelUpScreenOpen();
        return;
    }
    // The screen can still be up after the last level was claimed; no tutorial may start
    // underneath it.
    if (screens && screens->LevelUpscreen && screens->LevelUpscreen->ActiveSelf()) return;
    // Menu tutorials start only in the menu scene, although Refresh itself may run while another
    // scene is active.
    if (platform::SceneManager::ActiveName() != "UIBuildScene") return;
    // The guide is told whether the equipment screen or the landing view is showing. The landing
    // view is tested in the hierarchy, so a hidden parent counts as not showing.
    if (guide)
        guide->StartFromMainMenu(screens && screens->EquipmentScreen && screens->EquipmentScreen->ActiveSelf(),
                                 LandingPage && LandingPage->ActiveInHierarchy());
}

void MainMenuScreen::EnableLandingPage() {
    Show(currentActivePlayerFatigueSats, false);
    Show(LandingPage, true);
    Show(SettingsAndChallenges, true);
}

void MainMenuScreen::DisableLandingPage() {
    // The energy bar is left alone; the mode buttons switch it on themselves.
    Show(LandingPage, false);
    Show(SettingsAndChallenges, false);
}

void MainMenuScreen::ReturnToDaily() {
    Show(currentActivePlayerFatigueSats, true);
    if (auto screens = UIManager::Instance()) screens->DailyLevelModeOpened();
    // Unlike EnableLandingPage, this shows the landing view together with the energy bar and
    // without the settings and challenges group.
    Show(LandingPage, true);
    Show(SettingsAndChallenges, false);
    Show(UserUI, false);
}

void MainMenuScreen::UpdateDailyTimer(platform::TimeSpan timeLeft) {
    const int hours = timeLeft.Hours();
    const int minutes = timeLeft.Minutes();
    // One string feeds all the plain countdowns, so they cannot disagree. With 3 hours and 7
    // minutes left it reads "3h 7m"; minutes are not padded.
    const std::string left = platform::Format("{0}h {1}m", hours, minutes);
    if (dailyTimer) dailyTimer->SetValue(left);
    if (dailyTimerRewardScreen) dailyTimerRewardScreen->SetValue(left);
    for (const auto& text : timeRemainingTexts)
        if (text) text->SetValue(left);
    for (const auto& text : timeToRefreshTexts)
        if (text) text->SetValue(platform::Format("Refreshes in {0}h {1}m", hours, minutes));
    if (!timeRemainingWarning || !timeRemainingWarning2) return;
    // The warnings switch only when the hour count crosses zero. At 1h 0m they are off, at 0h 59m
    // they go on and the flag is set, and a new countdown with hours above 0 turns them off. In
    // between, the flag spares the objects repeated calls. Both objects have to be wired,
    // otherwise the flag never changes.
    if (hours == 0 && !isTimeWarningOn) {
        timeRemainingWarning->SetActive(true);
        timeRemainingWarning2->SetActive(true);
        isTimeWarningOn = true;
    } else if (hours > 0 && isTimeWarningOn) {
        timeRemainingWarning->SetActive(false);
        timeRemainingWarning2->SetActive(false);
        isTimeWarningOn = false;
    }
}

namespace {

/// Shows a count while it is above 0; a count drawn on a badge shows and hides the badge with it.
void ShowCount(platform::Text& count, int amount) {
    count.SetValue(amount > 0 ? std::to_string(amount) : std::string());
    count.Owner().SetActive(amount > 0);
    // The badge is recognised by its object name, so renaming "Badge" in the scene would leave it
    // on display with an empty text. A parent with another name is not touched.
    if (auto badge = count.Owner().Parent(); badge && badge->Name() == "Badge") badge->SetActive(amount > 0);
}

}  // namespace

void MainMenuScreen::MailNotificationRefresh(int amount) {
    if (!mmessagesNotificationIcon) return;
    ShowCount(*mmessagesNotificationIcon, amount);
}

void MainMenuScreen::UpdateMissionsNotifications(int notificationAmount) {
    if (!missionNotificationIcon) {
        Log::Error("Notification Text Is Null");
        return;
    }
    ShowCount(*missionNotificationIcon, notificationAmount);
}

void MainMenuScreen::ChallengeNotificationRefresh() {
    int count = 0;
    if (auto stored = ProfileManager::PlayerPersistence) {
        try {
            // The story and daily lists share one badge: 2 waiting in one and 1 in the other show
            // 3.
            count = OpenChallenges(stored->Challenges()) + OpenChallenges(stored->DailyChallenges());
        } catch (const std::logic_error&) {
            count = 0;  // the lists are not given yet
        }
    }
    if (count > 0) {
        Show(challengesNotification, true);
        if (challengesNotificationText) challengesNotificationText->SetValue(std::to_string(count));
    } else {
        Show(challengesNotification, false);
    }
}

void MainMenuScreen::TogglePlayerFatigueStats(bool state) {
    Show(currentActivePlayerFatigueSats, state);
}

void MainMenuScreen::StoryModeButton() {
    // Outside the first three guides the press must not move the tutorial on.
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
    Show(currentActivePlayerFatigueSats, true);
    if (auto screens = UIManager::Instance()) screens->StoryModeOpened();
    DisableLandingPage();
}

void MainMenuScreen::DailyLevelButton() {
    Show(currentActivePlayerFatigueSats, true);
    if (auto screens = UIManager::Instance()) screens->DailyLevelModeOpened();
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
    Show(SettingsAndChallenges, false);
    DisableLandingPage();
}

void MainMenuScreen::ToBattle() {
    HSDebug::LogError("To Battle Called");
    auto levels = LevelManager::Instance();
    auto level = levels ? levels->CurrentLevel() : nullptr;
    // The stage number is read only when a level was found, which implies that the level manager
    // exists, so it needs no test of its own here.
    auto stage = level ? level->Stage(levels->CurrentStageInLevel()) : nullptr;
    if (stage && platform::SceneManager::Exists(stage->SceneName)) platform::SceneManager::Load(stage->SceneName);
    GameManager::OnGamestart.Raise();
    if (auto screens = UIManager::Instance()) screens->EnableLoadingScreen();
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
}

void MainMenuScreen::OpenMissionsScreen() {
    auto missions = MissionUI::Instance();
    // Leaving before the tutorial call keeps the guide on its step when the screen cannot open.
    if (!missions) {
        Log::Error(platform::Format("{0} is Null", "MissionUI"));
        return;
    }
    if (UITutorialManager::StartIdleRunning()) UITutorialManager::Advance();
    missions->ShowMissionScreen();
}

void MainMenuScreen::OpenLiveOpsScreen() {
    if (auto messages = LiveOpsScreen::Instance())
        messages->ShowMissionScreen();
    else
        Log::Error(platform::Format("{0} is Null", "LiveOpsScreen"));
}

void MainMenuScreen::EnableProfileScreen() {
    if (auto screens = UIManager::Instance()) screens->EnableProfileScreen();
}

void MainMenuScreen::EnableDailyLoginScreen() {
    if (auto screens = UIManager::Instance()) screens->EnableLoginRewardMenu();
}

}  // namespace game
