/*
 * Fills the resume screen from the saved-run record at start, then lets one of two buttons act on
 * that record. ConfirmLoadProgress points the managers at the saved level, starts the scene load
 * and restores the run; Cancel records the result and resets the run's stats. Both share
 * readyToPress, so whichever is pressed first blocks the other.
 */
#include "levelruns/screens/ProgressSavedScreen.h"

#include <algorithm>

#include "combat/perks/display/PerkIngameUIManager.h"
#include "economy/consumables/ConsumableManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/scene/Scene.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

PersistentArenaProgress* SavedRun() {
    return ProfileManager::PlayerPersistence ? &ProfileManager::PlayerPersistence->SavedArenaProgress() : nullptr;
}

}  // namespace

void ProgressSavedScreen::OnStart() {
    readyToPress = true;
    auto saved = SavedRun();
    if (!saved) return;
    auto table = LevelConfig::Instance();
    auto level = table ? LevelConfig::FindLevel(table->LevelConfigs, saved->SavedLevel()) : nullptr;
    if (levelText) levelText->SetValue(level ? platform::Term(level->LevelName) : std::string());
    // The saved number counts finished arenas, and the player is in the one after: 4 done out of
    // 10 reads "5/10".
    if (progressText)
        progressText->SetValue(
            platform::Term("ARENA_PROG_TXT") +
            platform::Format(": \n {0}/{1}", saved->SavedDisplayedArenasDone() + 1, saved->SavedDisplayedMaxArenas()));
    // The displays are created hidden up front; the loop below reveals one for each distinct perk.
    if (PerkItemDisplay && PerkDisplayLocation) {
        for (int i = 0; i < kPerkDisplays; ++i) {
            auto copy = platform::Instantiate(*PerkItemDisplay, PerkDisplayLocation);
            copy->SetActive(false);
            totalPerkItemDisplays.push_back(copy->Get<game::PerkItemDisplay>());
        }
    }
    // A perk is listed once per tier, so its number of occurrences is its tier. A list of A, B, A
    // shows A at tier 2, then B at tier 1. A record with no list shows no perks.
    const std::vector<Perks> listed = saved->PerkListGetPerks().value_or(std::vector<Perks>{});
    for (Perks perk : listed) {
        const bool shown = std::any_of(perkItemDisplays.begin(), perkItemDisplays.end(),
                                       [perk](const auto& pair) { return pair.first == perk; });
        // The size of perkItemDisplays is also the index of the next free display, so this check
        // keeps that index in range. Perk kinds beyond the last display are left out.
        if (shown || perkItemDisplays.size() >= totalPerkItemDisplays.size()) continue;
        const int tier = static_cast<int>(std::count(listed.begin(), listed.end(), perk));
        auto display = totalPerkItemDisplays[perkItemDisplays.size()];
        if (display) {
            display->SetPerk(perk, tier);
            display->Owner().SetActive(true);
        }
        perkItemDisplays.emplace_back(perk, display);
    }
}

void ProgressSavedScreen::ConfirmLoadProgress() {
    if (!readyToPress) return;
    readyToPress = false;
    auto saved = SavedRun();
    auto levels = LevelManager::Instance();
    auto run = GameManager::Instance();
    if (!saved || !levels || !run) return;
    const int number = saved->SavedLevel();
    levels->waitForProgressSaveLoad = true;
    levels->ActiveLevel = number;
    levels->LastlevelStarted = number;
    if (auto select = NewLevelSelect::Instance()) select->SelectedLevelNumber = number;
    // A saved run is a story run: after a daily or event run the level would otherwise be looked up in the wrong
    // table.
    run->CurrentGameMode = GameModeType::Long;
    // Must follow the writes above, since the mode decides which table the level is looked up in.
    auto level = levels->CurrentLevel();
    auto stage = level ? level->Stage(levels->CurrentStageInLevel()) : nullptr;
    if (stage) StartRoutine(levels->LoadSceneAsync(stage->SceneName));
    run->LoadIntoSavedArena();
    GameManager::OnGamestart.Raise();
    // Set after the arena is restored and the start event raised, so that the saved health has the
    // last word.
    run->SetCurrentHealth(saved->SavedHealth());
    if (auto ui = UIManager::Instance()) {
        ui->EnableLoadingScreen();
        ui->SetLoadingBar(0.4f);
        ui->DisableSavedProgressScreenNoRefresh();
    }
}

void ProgressSavedScreen::Cancel() {
    if (!readyToPress) return;
    readyToPress = false;
    if (auto consumables = ConsumableManager::Instance()) consumables->UseOneConsumable(WeaponID::None);
    auto saved = SavedRun();
    // Has to run before ResetPersistentStats, because the result is worked out from the saved
    // record that abandoning the run clears.
    if (saved && ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->SavedBestRuns().PlayerSaveBestRun(
            saved->SavedLevel(), NewLevelSelect::MilestoneArenas(saved->SavedLevel(), saved->SavedArenaNumber()), {});
    if (auto run = GameManager::Instance()) run->ResetPersistentStats();
    if (auto ui = UIManager::Instance()) ui->DisableSavedProgressScreen();
}

}  // namespace game
