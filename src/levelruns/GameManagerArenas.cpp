// Arena progression: finishing a tile with or without the fade, the payout of the banked XP, the end of the level
// after the last tile, the saved-run record that lets a run resume and the resume itself, and the waypoint guide.

#include <cmath>

#include <glm/geometric.hpp>

#include "combat/perks/PerkManager.h"
#include "combat/perks/display/PerkIngameUIManager.h"
#include "economy/loot/LootManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/machines/StateMachine.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Gives null while no persistence exists, so each caller tests the result. The record belongs to
// the persistence object; the pointer is only borrowed.
PersistentArenaProgress* SavedRun() {
    return ProfileManager::PlayerPersistence ? &ProfileManager::PlayerPersistence->SavedArenaProgress() : nullptr;
}

// What every finished arena records: the event run's arena count, and the saved run's level, arena and health.
void RecordFinishedArena(const GameManager& run, const LevelManager& levels) {
    if (run.CurrentGameMode == GameModeType::Event && ProfileManager::PlayerPersistence)
        ProfileManager::PlayerPersistence->SavedEventProgress().SaveEventRun(0, levels.CountTilesCompleted);
    // The callers have already raised CountTilesCompleted, so the saved number is also the index
    // of the arena to play next: after arena 0 it is 1, and ResumeSavedArena opens arena 1.
    if (auto saved = SavedRun()) {
        saved->SetSavedPlayerLevel(run.CurrentLevel);
        saved->SetSavedArenaNumber(levels.CountTilesCompleted);
        saved->SetSavedHealth(run.CurrentHealth());
    }
}

// A tracker list that does not exist yet counts as zero arenas, the same as an empty one.
int TrackerCount(LevelManager& levels) {
    auto& trackers = levels.ArenaTrackerList();
    return trackers ? static_cast<int>(trackers->size()) : 0;
}

// This is the stage's plan, not the number of trackers built; PayBank compares with the plan,
// while the transitions compare with TrackerCount.
int PlannedArenas(LevelManager& levels) {
    auto stage = levels.CurrentStage();
    return stage ? static_cast<int>(stage->ArenaDatas.size()) : 0;
}

bool NewFlow(LevelManager& levels) {
    auto stage = levels.CurrentStage();
    return stage && stage->NewFlowMode;
}

// Asks for activity in the hierarchy, so a perk screen under a hidden parent does not count as
// open and cannot hold up the fade.
bool PerkScreenOpen() {
    auto ui = UIManager::Instance();
    return ui && ui->PerkScreen && ui->PerkScreen->ActiveInHierarchy();
}

void CompletedArenaLoot() {
    if (auto loot = LootManager::Instance()) loot->CompletedArenaLoot();
}

void SaveChallenges() {
    if (auto challenges = ChallengeManager::Instance()) challenges->SaveChallenges();
}

/// The payout of the arena's bank: only while the finished tiles are fewer than the planned arenas, so the last
/// arena's bank is dropped.
void PayBank(GameManager& run, LevelManager& levels) {
    // The count already includes the arena just finished. With 5 planned arenas, finishing the
    // fourth compares 4 < 5 and pays; finishing the fifth compares 5 < 5 and does not. The bank is
    // emptied either way.
    if (levels.CountTilesCompleted < PlannedArenas(levels)) run.AddExp(run.CurrentExpInArena);
    run.CurrentExpInArena = 0;
}

}  // namespace

void GameManager::ShowVictory() {
    auto levels = LevelManager::Instance();
    // Short runs, and a missing level manager, report 0 arenas to the end screen.
    const int arenas = CurrentGameMode == GameModeType::Short || !levels ? 0 : levels->GetArenasCompleted();
    platform::Log::Info("The level is complete after " + std::to_string(arenas) + " arenas");
    if (auto ui = UIManager::Instance()) ui->EnableEndOfGameScreenByComplete(arenas);
}

void GameManager::FinishedArena() {
    auto levels = LevelManager::Instance();
    if (!levels) return;
    // Raised before the routine starts, because the transition reads it as both the number of
    // finished arenas and the index of the next one.
    levels->CountTilesCompleted += 1;
    // A transition still waiting is replaced, so two never broadcast fades over each other. If it
    // had not yet paid the bank, CurrentExpInArena is still there for the new one to handle.
    StopRunTransitions();
    transition_ = StartRoutine(FadeTransition());
    SetComboCount(0);
    levels->RefreshArenaCounts();
    RecordFinishedArena(*this, *levels);
}

// Differs from FinishedArena in the routine it starts and in leaving the combo count alone.
void GameManager::FinishedArenaWithoutFade() {
    auto levels = LevelManager::Instance();
    if (!levels) return;
    levels->CountTilesCompleted += 1;
    StopRunTransitions();
    transition_ = StartRoutine(TransitionWithoutFade());
    levels->RefreshArenaCounts();
    RecordFinishedArena(*this, *levels);
}

platform::Routine GameManager::FadeTransition() {
    auto levels = LevelManager::Instance();
    const bool infinite = levels->InfiniteMode();
    // Trackers are indexed from 0, so k names the next arena as well as the finished count: with k
    // = 3 and n = 5, arenas 0 to 2 are done and index 3 comes next. At k = n there is no next
    // arena.
    const int k = levels->CountTilesCompleted;
    const int n = TrackerCount(*levels);
    if (k < n && !infinite) platform::StateMachine::Broadcast("FadeIn");
    co_await platform::Seconds(0.5f);
    // The level can go away during a wait, so the manager and its trackers are tested again after
    // it.
    if (!levels || !levels->ArenaTrackerList()) co_return;
    PayBank(*this, *levels);
    platform::StateMachine::Broadcast("WaypointChanged");
    CompletedArenaLoot();
    SaveChallenges();
    // The next arena's enemies are activated and the hero is moved between the fade-in and the
    // fade-out. Infinite mode broadcasts no fade and leaves the hero where he is.
    if (NewFlow(*levels) && k < n) {
        levels->ActivateEnemiesFallBack(k);
        if (!infinite) platform::StateMachine::Broadcast("Reset Player Position");
    }
    auto perkScreenOpen = [] { return PerkScreenOpen(); };
    // A hero who went down after the last arena was won wins the level only once the revive brings him back.
    auto heroDown = [this] { return HeroDown(); };
    // Holds the fade-out, and with it the end of the level, until the player has closed the perk
    // screen.
    co_await platform::While(perkScreenOpen);
    if (!levels || !levels->ArenaTrackerList()) co_return;
    if (!infinite && k < n) {
        const auto& next = (*levels->ArenaTrackerList())[k];
        if (next && next->BossTile) {
            platform::StateMachine::Broadcast("Boss FadeOut");
            if (auto ui = UIManager::Instance()) ui->DisableInGameUI();
        } else {
            platform::StateMachine::Broadcast("FadeOut");
        }
    }
    // Infinite mode ends at the level's MaxArenas, whatever the tracker count; other modes end
    // when each tracker's arena is finished.
    const bool complete = infinite ? k >= levels->CurrentLevel()->MaxArenas : k >= n;
    if (complete) {
        co_await platform::While(heroDown);
        if (!infinite) platform::StateMachine::Broadcast("Slow Mo Stop");
        platform::Time::SetTimeScale(1);
        // Comes before the reset, which zeroes CompletedCombatArenasBeforeLoading and the saved
        // progress, so the arena count is read first.
        ShowVictory();
        ResetPersistentStats();
    }
    // Raised after a victory too, so the talent and save listeners also run then.
    OnArenaEntered.Raise();
    co_await platform::NextFrame();
    // Pays nothing; it gives AddExp another pass one frame after the arena was entered.
    AddExp(0);
}

// Does the same payout and arena change as FadeTransition, but immediately: it neither waits for
// the perk screen nor treats infinite mode separately.
platform::Routine GameManager::TransitionWithoutFade() {
    auto levels = LevelManager::Instance();
    const int k = levels->CountTilesCompleted;
    const int n = TrackerCount(*levels);
    PayBank(*this, *levels);
    platform::StateMachine::Broadcast("WaypointChanged");
    CompletedArenaLoot();
    SaveChallenges();
    if (NewFlow(*levels) && k < n) {
        levels->ActivateEnemiesFallBack(k);
        platform::StateMachine::Broadcast("Reset Player Position");
    }
    if (k >= n) {
        auto heroDown = [this] { return HeroDown(); };
        co_await platform::While(heroDown);
        // ResetPersistentStats does not touch the saved level, so it is set here.
        if (auto saved = SavedRun()) saved->SetSavedLevel(0);
        ShowVictory();
        ResetPersistentStats();
    }
    OnArenaEntered.Raise();
    co_await platform::NextFrame();
}

void GameManager::UpdateArenaBar() {
    if (PlayerRef) PlayerRef->SetArenaBar();
}

void GameManager::LiftPlayerUp() {
    if (!PlayerObject) return;
    glm::vec3 at = PlayerObject->Position();
    at.y = 2;
    PlayerObject->SetPosition(at);
}

void GameManager::SaveAllProgress() {
    platform::Log::Info("SaveAllProgressCalled");
    auto saved = SavedRun();
    // A hero without health is not saved, which leaves the record at its last state with health
    // above 0. The arena number is not written here; RecordFinishedArena and SaveChestTaken keep
    // it.
    if (saved && CurrentHealth() > 0) {
        saved->SetSavedHealth(CurrentHealth());
        saved->SetSavedPlayerExp(static_cast<int>(std::trunc(CurrentExp)));
        saved->SetSavedPlayerLevel(CurrentLevel);
        saved->SaveAll();
    }
    platform::Log::Info("SaveProgressVariables: SavedDisplayedArenasDone: " +
                        std::to_string(saved ? saved->SavedDisplayedArenasDone() : 0));
}

void GameManager::SaveChestTaken() {
    // Moves only the saved number on, not CountTilesCompleted: a saved 3 becomes 4, and a resume
    // then goes to arena index 4.
    if (auto saved = SavedRun()) saved->SetSavedArenaNumber(saved->SavedArenaNumber() + 1);
    SaveAllProgress();
}

void GameManager::ResetPersistentStats() {
    if (auto saved = SavedRun()) {
        saved->SetSavedArenaNumber(0);
        saved->SetSavedDeathState(false);
        saved->SetReviveUsed(false);
        // The lists are set to empty ones rather than to no list, so a later resume finds a list
        // and restores nothing from it.
        saved->PerkListGetPerks() = std::vector<Perks>{};
        saved->SetSavedDisplayedArenasDone(0);
        saved->SetSavedDisplayedMaxArenas(0);
        saved->PlayerLootGetItems() = std::vector<std::shared_ptr<PlayerItem>>{};
        saved->SetSavedGold(0);
        saved->PlayerUpgradeGetMats() = std::vector<std::shared_ptr<UpgradeMaterialItemCount>>{};
        saved->SetDropsReceived(0);
    }
    SetCurrentHealth(MaxHealth());
    if (auto levels = LevelManager::Instance()) levels->CompletedCombatArenasBeforeLoading = 0;
    // Written last, after the fields are cleared and the health is refilled.
    if (auto saved = SavedRun()) saved->SaveAll();
}

void GameManager::LoadIntoSavedArena() {
    // The resume shares transition_ with the arena transitions, so a finished arena or the end of
    // the game stops it too.
    StopRunTransitions();
    transition_ = StartRoutine(ResumeSavedArena());
}

platform::Routine GameManager::ResumeSavedArena() {
    auto saved = SavedRun();
    auto levels = LevelManager::Instance();
    if (!saved || !levels) co_return;
    // XP and level are copied straight in rather than paid through AddExp, which would apply the
    // XP-rate talent to XP that was already paid out.
    CurrentExp = static_cast<float>(saved->SavedPlayerExp());
    CurrentLevel = saved->SavedPlayerLevel();
    ReviveUsed = saved->ReviveUsed();
    levels->CompletedCombatArenasBeforeLoading = saved->SavedDisplayedArenasDone();
    // The level may not be built yet: without trackers the fade-in check has nothing to compare, and the resume
    // goes on to its wait.
    if (TrackerCount(*levels) > 0 && TrackerCount(*levels) >= saved->SavedArenaNumber())
        platform::StateMachine::Broadcast("FadeIn");
    // The reference capture stays valid across the wait because levels lives in the routine's
    // frame. A manager that disappears ends the wait as well, and the check after it leaves the
    // routine.
    auto restoring = [&levels] { return levels && levels->waitForProgressSaveLoad; };
    co_await platform::While(restoring);
    if (!levels) co_return;
    platform::StateMachine::Broadcast("WaypointChanged");
    levels->CountTilesCompleted = saved->SavedArenaNumber();
    const int k = levels->CountTilesCompleted;
    const int n = TrackerCount(*levels);
    if (NewFlow(*levels) && k < n) {
        // The start of play opened arena 0 already: opening k >= 2 would leave it standing beside k, and k = 0
        // would take its enemies a second time.
        if (k >= 2) levels->CloseArena(0);
        // Examples: k = 3 closes arena 0 and opens 3; k = 1 opens 1 and leaves 0 as it is; k = 0
        // opens nothing.
        if (k > 0) levels->ActivateEnemiesFallBack(k);
        platform::StateMachine::Broadcast("Reset Player Position");
    }
    levels->RefreshArenaCounts();
    if (k < n) platform::StateMachine::Broadcast("FadeOut");
    // With n = 5, a saved 4 fades out into arena 4, a saved 5 fades out without text and goes on
    // to the victory, and a saved 6 shows the victory with neither broadcast.
    if (k == n) platform::StateMachine::Broadcast("FadeOutWithoutText");
    if (k >= n) {
        platform::Time::SetTimeScale(1);
        co_await platform::Seconds(1.5f);
        ShowVictory();
    }
    UpdateArenaBar();
    if (auto perks = PerkManager::Instance(); perks && saved->PerkListGetPerks()) {
        // Works on a copy, so a change to the saved list during activation cannot disturb the
        // loop.
        const std::vector<Perks> list = *saved->PerkListGetPerks();
        std::vector<Perks> given;
        for (Perks perk : list) {
            // The list has one entry per pick, while each perk is activated once with its number
            // of picks: for A, B, A the loop activates A with 2 and B with 1, and skips the second
            // A.
            if (std::find(given.begin(), given.end(), perk) != given.end()) continue;
            given.push_back(perk);
            perks->ActivatePerk(perk, static_cast<int>(std::count(list.begin(), list.end(), perk)), false);
        }
    }
    if (PlayerRef && PlayerRef->PerkUiManager) PlayerRef->PerkUiManager->LoadperksWithoutAnim();
    if (auto loot = LootManager::Instance()) {
        loot->AddSavedLoot();
        // Set after AddSavedLoot, so the counter ends at the saved value whatever that call does
        // to it.
        loot->itemsGainedFromEnemiesThisLevel = saved->DropsReceived();
    }
    co_await platform::NextFrame();
}

// Despite its name, transitionSpeed is a wait in seconds, so a larger value makes a slower fade.
// No XP, arena count or saved record changes here.
platform::Routine GameManager::SimpleFade(float transitionSpeed) {
    platform::StateMachine::Broadcast("FadeIn");
    platform::StateMachine::Broadcast("Reset Player Position");
    co_await platform::Seconds(transitionSpeed);
    platform::StateMachine::Broadcast("WaypointChanged");
    platform::StateMachine::Broadcast("FadeOut");
}

platform::Routine GameManager::WaitForFadeDaily_TEMP(float transitiontime) {
    platform::StateMachine::Broadcast("FadeIn");
    co_await platform::Seconds(transitiontime);
    // Pays the whole bank without PayBank's comparison with the planned arenas, so the last
    // arena's XP counts as well.
    AddExp(CurrentExpInArena);
    CurrentExpInArena = 0;
    platform::StateMachine::Broadcast("WaypointChanged");
    CompletedArenaLoot();
    SaveChallenges();
    platform::StateMachine::Broadcast("Reset Player Position");
    platform::StateMachine::Broadcast("FadeOut");
    OnArenaEntered.Raise();
    co_await platform::NextFrame();
    AddExp(0);
}

// Starts no transition and leaves CountTilesCompleted alone; only the combo and the saved health
// change.
void GameManager::FinishedDailyArena_TEMP() {
    SetComboCount(0);
    if (auto saved = SavedRun()) saved->SetSavedHealth(CurrentHealth());
}

void GameManager::RunWaypointGuide() {
    auto levels = LevelManager::Instance();
    const auto& waypoints = levels->WaypointList();
    const int count = static_cast<int>(waypoints.size());
    // FindPlayer and ResetExp set the index to 0. The first waypoint becomes active here without a
    // distance check, and the index moves to 1 as the next candidate.
    if (WayPointCount == 0) {
        WaypointTarget = {0, 0, 60};
        WayPointCount = 1;
        ActiveWaypoint = waypoints[0];
        platform::StateMachine::Broadcast("WaypointChanged");
    }
    // With 4 waypoints the guide can advance at index 1 and 2; at 3 the test 3 + 1 < 4 fails, so
    // the last waypoint is not made active here. At most one step is taken per frame.
    if (WayPointCount < count && WayPointCount + 1 < count) {
        const auto& next = waypoints[WayPointCount];
        // The distance includes height and must be below 6: a hero 5.9 away reaches the waypoint,
        // one exactly 6 away does not.
        if (next && glm::distance(next->Position(), PlayerObject->Position()) < 6) {
            ActiveWaypoint = next;
            WayPointCount += 1;
            platform::StateMachine::Broadcast("WaypointChanged");
        }
    }
}

}  // namespace game
