// What the screen manager does after a scene has loaded, and the run bookkeeping the menu needs afterwards.

#include "analytics/AnalyticsManager.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/DailyLevelSelect.h"
#include "levelruns/screens/EndOfLevelScreen.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "playerdata/ProfileManager.h"
#include "shell/BottomMenu.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"

namespace game {

namespace Log = platform::Log;

namespace {

// The comparison is exact, including case and spaces, so a renamed menu scene has to be changed
// here too.
bool IsMenuScene(const std::string& name) {
    return name == "UIBuildScene" || name == "UIBuildScene WIP rework";
}

/// The arena count of a run that may be kept for the menu: an event run's count is never consumed by a check, so
/// it would later stand as a story best run; it is not recorded.
bool KeepsArenaCount(int arenas) {
    // Zero means "nothing to report" to CheckIfAreaRewardsProgress, and refusing it keeps an
    // earlier count from being overwritten. Without a GameManager the mode is unknown and the
    // count is kept. For example, 7 arenas are kept in a Long run but refused in an Event run.
    if (arenas == 0) return false;
    auto run = GameManager::Instance();
    return !run || run->CurrentGameMode != GameModeType::Event;
}

}  // namespace

// Scenes are told apart by name, and a name not listed here does nothing.
void UIManager::OnSceneLoaded(const std::string& sceneName) {
    if (IsMenuScene(sceneName)) {
        PlayerGameObjectForRotation = platform::FindWithTag("Player");
        PortalObjectForRotation = platform::FindWithTag("PortalImage");
        auto run = GameManager::Instance();
        if (run && run->CharacterTestLevel) {
            // Clearing the flag first makes this a one-time detour: the return from a character
            // test opens the equipment and character screens, and the next menu load is an
            // ordinary one.
            run->CharacterTestLevel = false;
            if (MainMenu) MainMenu->EnableLandingPage();
            EnableTopMenu();
            EnableBottomMenu();
            EnableEquipmentScreen();
            EnableCharacterScreen();
        }
        // The routine spreads over later frames, so the loading screen may still be up when this
        // method returns.
        StartRoutine(WaitForPlayerData());
    } else if (sceneName == "Tutorial New") {
        if (auto run = GameManager::Instance()) run->FindPlayer();
        if (auto levels = LevelManager::Instance()) levels->GetTutorialGates();
        DisableLoadingScreen();
    } else if (sceneName == "Enemy Config Scene" || sceneName == "Enemy Test Scene") {
        if (auto run = GameManager::Instance()) {
            run->FindPlayer();
            run->StartGame();
        }
    }
}

platform::Routine UIManager::WaitForPlayerData() {
    // The wait ends when loadingPlayerProfile becomes true, not when it turns false.
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    Log::Info("WaitforPlayerData UImanager Called");
    _openedEquipment = false;
    _openedTalents = false;
    // The menu's screens read the general tuning record as they open, so the menu takes no tap before it is read.
    co_await platform::Until([] {
        auto misc = MiscellaneousConfig::Instance();
        // A missing config object counts as ready, otherwise the menu would stay behind the
        // loading screen for good.
        return !misc || misc->MiscellaneousConfigLoaded;
    });
    auto profile = ProfileManager::Instance();
    // When the profile is to start the tutorial, the loading screen stays up; the "Tutorial New"
    // branch of OnSceneLoaded takes it down.
    if (!(profile && profile->StartTutorial)) DisableLoadingScreen();
    // Here a missing LevelConfig does hold the routine, so the two refreshes below run only once
    // level data exists. The loading screen may already be gone by then.
    co_await platform::Until([] {
        auto levels = LevelConfig::Instance();
        return levels && levels->LevelonfigLoaded;
    });
    RefreshBotMenu();
    if (MainMenu) MainMenu->Refresh();
}

void UIManager::StartGame() {
    DisableMenuScreen();
    DisableTopMenu();
    DisableBottomMenu();
}

void UIManager::EnableEndOfGameScreenByDeath(int arenas) {
    Log::Info("Waves completed: " + std::to_string(arenas));
    // A refused count leaves the earlier value in place rather than resetting it.
    if (KeepsArenaCount(arenas)) arenasRecentlyCompleted = arenas;
    Show(EndOfGameScreen, true);
    ActiveScreen = UiScreens::EndOfGameScreen;
    if (auto end = EndOfGameScreen ? EndOfGameScreen->Get<EndOfLevelScreen>() : platform::Ref<EndOfLevelScreen>()) {
        end->InitializeDeathEndScreen();
        end->ActivateReturnToMenuButton();
    }
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

void UIManager::EnableEndOfGameScreenByComplete(int arenas) {
    if (KeepsArenaCount(arenas)) arenasRecentlyCompleted = arenas;
    auto levels = LevelManager::Instance();
    if (levels) levels->CompleteLevelStage();
    auto run = GameManager::Instance();
    // With no GameManager the mode falls back to Long and the figures to 0, so an event is still
    // sent, through the ordinary branch.
    const GameModeType mode = run ? run->CurrentGameMode : GameModeType::Long;
    auto level = levels ? levels->CurrentLevel() : nullptr;
    const int levelNumber = level ? level->LevelNumber : 0;
    const int xp = run ? static_cast<int>(run->CurrentExp) : 0;
    auto talents = TalentConfig::Instance();
    const int talentLevel = talents ? talents->GetTotalTalentLevel() : 0;
    const int maxHealth = run ? static_cast<int>(run->MaxHealthBase()) : 0;
    const int damage = run ? static_cast<int>(run->DamageBase()) : 0;
    // Only Short runs are reported as daily levels, with login days and campaign stage added;
    // every other mode, Event included, takes the general event.
    if (mode == GameModeType::Short)
        AnalyticsManager::SendDailyLevelCompleteEvent(levelNumber, xp, talentLevel, maxHealth, damage,
                                                      ProfileManager::m_Coins(), ProfileManager::DaysLoggedIn(),
                                                      ProfileManager::m_CampaignStage());
    else
        AnalyticsManager::SendLevelCompleteEvent(levelNumber, xp, talentLevel, maxHealth, damage,
                                                 ProfileManager::m_Coins());
    Show(EndOfGameScreen, true);
    ActiveScreen = UiScreens::EndOfGameScreen;
    if (auto end = EndOfGameScreen ? EndOfGameScreen->Get<EndOfLevelScreen>() : platform::Ref<EndOfLevelScreen>()) {
        end->InitializeCompletedEndScreen();
        end->InitialiseButtons();
    }
    DisableOtherScreens();
    if (InGameInputOverlay) DisableInGameUI();
}

// The count is turned into milestone arenas for the selected level before it is handed on. It is
// then reset even if no level select exists, so one run is never credited twice.
void UIManager::CheckIfAreaRewardsProgress() {
    if (arenasRecentlyCompleted == 0) return;
    if (auto select = NewLevelSelect::Instance())
        select->LevelCompleteWithArenas(
            NewLevelSelect::MilestoneArenas(select->SelectedLevelNumber, arenasRecentlyCompleted));
    arenasRecentlyCompleted = 0;
}

// Daily completion does not look at the count. The reset stops a daily run's arenas from being
// credited later by CheckIfAreaRewardsProgress.
void UIManager::CheckIfDailyProgress() {
    if (auto daily = DailyLevelSelect::Instance()) daily->DailyLevelComplete();
    arenasRecentlyCompleted = 0;
}

}  // namespace game
