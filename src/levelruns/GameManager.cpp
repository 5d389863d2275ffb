// The run singleton's life cycle: its subscriptions to the run events, the start of a game with its wait for the
// profile, connecting the level scene's hero, the end of a game, the tutorial's end, the download-prompt guard,
// the developer event sender and the per-frame duties.

#include "levelruns/GameManager.h"

#include <cmath>

#include "analytics/AnalyticsManager.h"
#include "combat/damage/DmgDisplayManager.h"
#include "combat/perks/PerkManager.h"
#include "foundation/console/ScreenConsole.h"
#include "foundation/logging/HSDebug.h"
#include "levelruns/LevelManager.h"
#include "levelruns/download/AssetDownloadManager.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "levelruns/screens/PlayerReferences.h"
#include "levelruns/screens/RunMenus.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Time.h"
#include "platform/machines/EventData.h"
#include "platform/machines/StateMachine.h"
#include "platform/scene/Scene.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/settings/VolumeManager.h"

namespace game {

// Connects the run's static events with this instance. The IsME check comes first, so a component
// that is not the singleton subscribes nothing and leaves subscribed_ false, which turns its
// OnDisable into a no-op. Every listener added here needs its matching Remove in OnDisable,
// because the events are static and outlive the object.
void GameManager::OnStart() {
    if (!IsME()) return;
    OnGamestart.Add(this, &GameManager::StartGame);
    // A copy of what the stage-start event holds now: the screen manager's run start, subscribed when it was
    // enabled. Later changes to OnStagestart do not reach OnGamestart.
    stagestartCopy_ = OnStagestart;
    // The lambda holds the address of a member, so it must not stay subscribed longer than this
    // object lives. It has no method pointer to be removed by, which is why the returned id is
    // kept for OnDisable.
    stagestartId_ = OnGamestart.Add([copy = &stagestartCopy_] { copy->Raise(); }, this);
    OnPerkActivated.Add(this, &GameManager::PerkActivatedRefresh);
    OnStageLoaded.Add(this, &GameManager::FindPlayer);
    OnGameEnd.Add(this, &GameManager::ResetExp);
    if (auto levels = LevelManager::Instance()) {
        // Remembers which level manager was subscribed, so that OnDisable takes the listener off
        // that same object instead of asking Instance() again, which may answer differently by
        // then.
        endGameLevels_ = levels;
        OnGameEnd.Add(levels.TryGet(), &LevelManager::OnEndGame);
    }
    OnTutorialEnd.Add(this, &GameManager::CompleteTutorial);
    OnArenaEntered.Add(this, &GameManager::ActivateTalentEffectsOnArenaEnter);
    OnArenaEntered.Add(this, &GameManager::SaveAllProgress);
    subscribed_ = true;
}

void GameManager::OnDisable() {
    // Keeps a repeated disable, or one without a completed OnStart, from removing listeners that
    // are not there.
    if (!subscribed_) return;
    subscribed_ = false;
    OnGamestart.Remove(this, &GameManager::StartGame);
    OnGamestart.Remove(stagestartId_);
    OnPerkActivated.Remove(this, &GameManager::PerkActivatedRefresh);
    OnStageLoaded.Remove(this, &GameManager::FindPlayer);
    OnGameEnd.Remove(this, &GameManager::ResetExp);
    if (endGameLevels_) OnGameEnd.Remove(endGameLevels_.TryGet(), &LevelManager::OnEndGame);
    OnTutorialEnd.Remove(this, &GameManager::CompleteTutorial);
    OnArenaEntered.Remove(this, &GameManager::ActivateTalentEffectsOnArenaEnter);
    OnArenaEntered.Remove(this, &GameManager::SaveAllProgress);
}

void GameManager::OnDestroy() {
    DoNotDestroy::OnDestroy();
}

void GameManager::StartGame() {
    StartRoutine(WaitForPlayerData());
}

platform::Routine GameManager::WaitForPlayerData() {
    auto ready = [] {
        return ProfileManager::Instance() && ProfileManager::loadingPlayerProfile &&
               ProfileManager::IsEverythingLoaded();
    };
    // The wait also guarantees that a ProfileManager exists; the read of TestEnvironment below
    // relies on that and has no check of its own.
    co_await platform::Until(ready);
    // The pause menu creates itself (and hides again) the first time its object is activated.
    if (!PauseMenu::Instance) {
        if (auto ui = UIManager::Instance(); ui && ui->PauseMenu) ui->PauseMenu->SetActive(true);
    }
    if (ProfileManager::Instance()->TestEnvironment) SetCurrentHealth(MaxHealth());
    if (auto select = NewLevelSelect::Instance()) select->showMostRecentLevelOnReturn = true;
    // Taken only after the wait, so time spent loading the profile does not count in the run timer
    // that OnUpdate shows.
    startTime = platform::Clock::Now();
}

// Runs once a stage is loaded, because the hero belongs to the level scene: it is found by tag,
// its interface references are read from its parent, and the UIManager is then pointed at this
// scene's widgets.
void GameManager::FindPlayer() {
    PlayerObject = platform::FindWithTag("Player");
    if (PlayerObject) {
        Logging::Log("PlayerFound");
        auto parent = PlayerObject->Parent();
        if (parent) {
            if (auto refs = parent->Get<PlayerReferences>()) PlayerRef = refs;
        }
        if (PlayerRef) {
            Logging::Log("PLayer Ref Found");
            if (auto ui = UIManager::Instance()) {
                ui->InGameInputOverlay = PlayerRef->InGameInputOverlay;
                ui->InGamePauseButton = PlayerRef->PauseButton;
                ui->TestLevelExitButton = PlayerRef->TestLevelExitButton;
                ui->InGameUI = PlayerRef->InGameUI;
            }
            auto profile = ProfileManager::Instance();
            if (!profile || !profile->TestEnvironment) {
                // The bar's limit is the table entry of the next level: at level 4 that is key 5.
                // When the table has no such entry, CurrentExp is passed as the limit too, so
                // value and limit are equal.
                auto next = ProfileManager::ExpConfig.find(CurrentLevel + 1);
                PlayerRef->SetExpBar(
                    CurrentExp, CurrentLevel,
                    next == ProfileManager::ExpConfig.end() ? CurrentExp : static_cast<float>(next->second));
                UpdateHEalthBar();
            }
        }
    }
    // Zero makes RunWaypointGuide start again from the first waypoint the next time it runs.
    WayPointCount = 0;
}

void GameManager::CompleteTutorial() {
    AnalyticsManager::CompleteTutorial();
    ProfileManager::CompleteTutorial();
}

// The perks are reset before OnTutorialEnd is raised, so its listeners, CompleteTutorial among
// them, run after the reset. Without a UIManager the screen changes are skipped, but the scene
// load and the event still happen.
void GameManager::ReturnToMenuEndTutorial() {
    auto ui = UIManager::Instance();
    if (ui) {
        ui->EnableLoadingScreen();
        ui->SetLoadingBar(0.5f);
    }
    platform::SceneManager::Load("UIBuildScene");
    if (ui) {
        ui->EnableMenuScreen();
        ui->EnableTopMenu();
        ui->EnableBottomMenu();
    }
    if (auto perks = PerkManager::Instance()) perks->ResetPerks();
    OnTutorialEnd.Raise();
}

void GameManager::Event_EnabledLoadingScreen() {
    HSDebug::Log("On Enabled Loading Screen Called");
    if (!OnEnabledLoadingScreen.Empty()) OnEnabledLoadingScreen.Raise();
}

void GameManager::Event_DisabledLoadingScreenEvent() {
    HSDebug::Log("On Disabled Loading Screen Called");
    if (!OnDisabledLoadingScreen.Empty()) OnDisabledLoadingScreen.Raise();
}

// The returned value is unused; the call is made for what MaxHealth updates on the way.
void GameManager::PerkActivatedRefresh() {
    MaxHealth();
}

void GameManager::ResetExp() {
    // A transition or resume still waiting would otherwise outlive the run: it would pay XP into the next run and
    // read the discarded trackers.
    StopRunTransitions();
    ResetPersistentStats();
    // Must run before CurrentExp is cleared below. The fraction is cut off, so 57.9 run XP adds 57
    // to the user's XP.
    ProfileManager::AddUserExp(static_cast<int>(std::trunc(CurrentExp)));
    CurrentExp = 0;
    CurrentLevel = 0;
    WayPointCount = 0;
    KillCounter = 0;
    HasTakenDamage = false;
    DevilMaxhealthMod = 0;
    CooldownHitCounter = 0;
    ReviveUsed = false;
    ReviveInvicible = false;
    ReviveTimer = 0;
    InvincibleBossKilled = false;
}

// The run holds one transition or resume at a time: whoever starts a new one calls this first. The
// handle is emptied afterwards, so a repeated call does nothing.
void GameManager::StopRunTransitions() {
    if (transition_) StopRoutine(transition_);
    transition_ = {};
}

// A missing download manager counts as no download in progress, so only the flag decides then.
bool GameManager::CanPromptDownload() const {
    auto download = AssetDownloadManager::Instance();
    return !hasPrmptedDownloadScreen && !(download && download->IsDownloadInProcess());
}

void GameManager::TryPromptDownload() {
    // Asked again while the lands are on their way: the pop-up comes up again to say so, rather than nothing.
    if (auto download = AssetDownloadManager::Instance(); download && download->IsDownloadInProcess())
        download->ShowDownloadUnderWay();
    if (!CanPromptDownload()) return;
    StartRoutine(PromptDownload());
}

platform::Routine GameManager::PromptDownload() {
    // Set before the wait, not after it, so that requests arriving while the routine waits for the
    // end of the frame are refused by CanPromptDownload.
    hasPrmptedDownloadScreen = true;
    co_await platform::EndOfFrame();
    HSDebug::Log("PRMPTING DOWNLOAD");
    ScreenConsole::Log("PRMPTING DOWNLOAD");
    if (auto download = AssetDownloadManager::Instance()) download->TryPrompt();
}

void GameManager::UpdateDownloadPromptStatus(bool isPrompted) {
    if (!isPrompted) {
        // The flag still has its old value during this refresh; it changes only afterwards.
        if (auto select = NewLevelSelect::Instance()) select->OnDownloadRefresh();
    }
    hasPrmptedDownloadScreen = isPrompted;
}

void GameManager::ShoosePerk() {
    if (SendEventButton) SendEventButton->SetActive(true);
}

void GameManager::SendEvent() {
    platform::EventData data;
    data.text = myData;
    // The data must be in place before the event is sent, since a receiver that reads the current
    // event data does so while handling the event.
    platform::EventData::Current() = data;
    if (_eventTarget) platform::StateMachine::SendTo(*_eventTarget, "", eventName, false);
    if (SendEventButton) SendEventButton->SetActive(false);
}

float GameManager::MusicVolume() const {
    auto volumes = VolumeManager::Instance();
    return volumes ? volumes->MusicVolume : 0.1f;
}

float GameManager::SFXVolume() const {
    auto volumes = VolumeManager::Instance();
    return volumes ? volumes->SFXVolume : 0.5f;
}

bool GameManager::AutoAttackOn() const {
    return ProfileManager::AutoAttackOn();
}

void GameManager::OnUpdate() {
    // The display is told only when the target changes, not every frame. A target that became
    // empty is a change too and is passed on.
    if (TargetedEnemy != OldEnemy) {
        OldEnemy = TargetedEnemy;
        if (auto display = DmgDisplayManager::Instance()) display->ChangeTarget(TargetedEnemy);
    }
    RunInvincibilityTimers();
    if (AbilityIsActive) {
        // The timer may drop below zero, and the flag clears one frame later: with 0.01 s left and
        // a 0.02 s frame it becomes -0.01 with the ability still active, and the next frame ends
        // it.
        if (AbilityDurationTimer >= 0)
            AbilityDurationTimer -= platform::Time::DeltaTime();
        else
            AbilityIsActive = false;
    }
    if (PlayerRef && PlayerRef->DPS) {
        PlayerRef->DPS->SetValue("DPS: \n" + platform::Format("{0}", dps));
        if (PlayerRef->Timer) {
            const platform::TimeSpan elapsed = platform::Clock::Now() - startTime;
            PlayerRef->Timer->SetValue("Timer: \n" +
                                       platform::Format("{0}m:{1}s", elapsed.Minutes(), elapsed.Seconds()));
        }
    }
    auto levels = LevelManager::Instance();
    // RunWaypointGuide uses the level manager, the first waypoint and the hero's position
    // unchecked, so this guard has to stay in front of it. The combo timer stands still as well
    // while one of them is missing.
    if (!levels || levels->WaypointList().empty() || !PlayerObject) return;
    RunWaypointGuide();
    RunComboTimer();
}

}  // namespace game
