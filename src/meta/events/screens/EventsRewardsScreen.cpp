/*
 * Builds the milestone rows of an event, pays their claims and starts the event battle. Each
 * activation starts Build, which waits for the tables and then generates the title and the rows. A
 * row keeps its wave number and reward and hands them back to ClaimEventReward when pressed.
 * Stored event progress decides what is reached and what is claimed, so rows can be thrown away
 * and rebuilt at any time.
 */
#include "meta/events/screens/EventsRewardsScreen.h"

#include "analytics/AnalyticsManager.h"
#include "economy/energy/FatigueSystem.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "meta/MetaRewards.h"
#include "meta/events/EventsConfig.h"
#include "meta/events/screens/EventRewardGroup.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {
// Dereferences PlayerPersistence unchecked, so it may be called only once that is set.
PersistentEventProgress& EventProgress() {
    return ProfileManager::PlayerPersistence->SavedEventProgress();
}
}  // namespace

void EventsRewardsScreen::OnEnable() {
    StartRoutine(Build());
}

platform::Routine EventsRewardsScreen::Build() {
    // These waits poll in turn; the rows need both stored progress and the event table, so nothing
    // is generated before the last one passes.
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    co_await platform::Until([] { return LevelConfig::Instance() && LevelConfig::Instance()->LevelonfigLoaded; });
    co_await platform::Until([] { return EventsConfig::Instance() && EventsConfig::Instance()->EventsConfigLoaded; });
    GeneratePage();
    GenerateRewardsList();
}

// Empties both lists together, as they run in parallel: entry n of one belongs to entry n of the
// other.
void EventsRewardsScreen::ClearRows() {
    for (auto& row : spawnedObjects)
        if (row) platform::Destroy(row);
    spawnedObjects.clear();
    spawnedObjectsClasses.clear();
}

void EventsRewardsScreen::GeneratePage() {
    auto config = EventsConfig::Instance();
    // Here currentEvent is a position in the table, so it is range-checked; out of range, the
    // title keeps its text.
    if (config && currentEvent >= 0 && currentEvent < static_cast<int>(config->events.size()) && eventTitle)
        eventTitle->SetValue(platform::Term(config->events[currentEvent].titleKey));
    if (auto ui = UIManager::Instance()) ui->DisableBottomMenu();
}

void EventsRewardsScreen::GenerateRewardsList() {
    // Old rows go first, otherwise a second activation would add a duplicate set below them.
    ClearRows();
    currentWavesCompleted = EventProgress().FindEventProgress(currentEvent);
    if (wavesCompleted) wavesCompleted->SetValue(platform::Format("Waves Complete: {0}", currentWavesCompleted));
    // The fill is waves out of 100 plus a fixed 0.04: 50 waves give 0.54, and 96 already give 1.0.
    if (sliderPreviousRun) sliderPreviousRun->SetFillAmount(currentWavesCompleted / 100.0f + 0.04f);
    auto config = EventsConfig::Instance();
    // Points into the config's own table and is used only within this call. It stays null when no
    // event has this ID, and then no rows are made.
    const TimedEvent* event = nullptr;
    if (config)
        for (const auto& e : config->events)
            if (e.ID == currentEvent) {
                event = &e;
                break;
            }
    if (event) {
        int k = 0;
        for (const auto& milestone : event->arenaMilestones) {
            // Alternates the two templates by milestone: 0, 1, 0, 1. The counter advances before
            // the null test, so a missing template drops its rows without shifting the others.
            const platform::Template* row = RewardGroupPrefabs[k++ % 2];
            if (!row) continue;
            auto object = platform::Instantiate(*row, RewardGroupParent);
            auto group = object->GetInChildren<EventRewardGroup>(true);
            spawnedObjects.push_back(object);
            // Recorded even when null, which keeps the lists parallel and lets ClearRows destroy
            // an object that has no group component.
            spawnedObjectsClasses.push_back(group);
            if (!group) continue;
            if (group->wavesAmountText)
                group->wavesAmountText->SetValue(platform::Format("{0}", milestone.ArenaReceivedAt));
            group->rewardWrapper = milestone.Rewards;
            // The row calls back through this reference, so it must be set before a press can
            // claim anything.
            group->eventsRewardsScreen = platform::Ref<EventsRewardsScreen>(this);
            group->waveNumber = milestone.ArenaReceivedAt;
            // Reaching the number exactly is enough: with 10 waves done, the rows for 5 and 10 are
            // claimed or claimable, while a row for 15 is left as its template made it.
            if (currentWavesCompleted >= milestone.ArenaReceivedAt) {
                if (EventProgress().CheckClaimedRewardsList(currentEvent, milestone.ArenaReceivedAt))
                    group->ClaimRewardGroup();
                else
                    group->ShowClaimButton();
            }
            CreateRewardVisuals(group->layoutGroup, milestone.Rewards);
        }
    }
    RefreshTokens();
    if (ScrollRect) ScrollRect->SetVerticalNormalizedPosition(0);
}

void EventsRewardsScreen::RefreshTokens() {
    if (eventTokensAmount) eventTokensAmount->SetValue(platform::Format("{0}", ProfileManager::m_EventTokens()));
}

bool EventsRewardsScreen::ClaimEventReward(int wave, const RewardWrapper& rewardWrapper) {
    // Each milestone pays once, however often its button is reached.
    if (EventProgress().CheckClaimedRewardsList(currentEvent, wave)) return false;
    const RewardWrapper reward = rewardWrapper;  // the row goes with the next build
    // Recorded before paying, so a repeated call for the same wave is stopped by the check above.
    // The wave number is the key of the claim, so two milestones of one event with the same number
    // would share one claim.
    EventProgress().SaveClaimedReward(currentEvent, wave, true);
    PayReward(reward);
    ShowClaimedReward(reward);
    // The reward may have changed the token balance, and a claim does not rebuild the page.
    RefreshTokens();
    return true;
}

void EventsRewardsScreen::ReturnToLandingScreen() {
    auto ui = UIManager::Instance();
    if (!ui) return;
    ui->EnterEventsLandingPage();
    ui->EnableBottomMenu();
}

void EventsRewardsScreen::EnterShopScreen() {
    if (auto ui = UIManager::Instance()) ui->EnterEventsShop();
}

// Runs the refusals first and the irreversible steps after them. Energy is the last gate because
// it is spent there; everything below assumes the battle goes ahead.
void EventsRewardsScreen::BattleButtonPressed() {
    auto game = GameManager::Instance();
    auto config = EventsConfig::Instance();
    auto ui = UIManager::Instance();
    // A missing UIManager does not stop the battle; its calls are guarded one by one below.
    if (!game || !config) return;
    game->CurrentGameMode = GameModeType::Event;
    // A level with no first stage is refused before any energy is taken.
    auto level = config->GetEventLevelData(EventsConfig::kPlayedEventId);
    auto stage = level ? level->Stage(1) : nullptr;
    if (!stage) return;
    // Lands not yet on the device are offered for download first, as a story level's are; asked again while they
    // are on their way, the download's notice says so.
    auto levels = LevelManager::Instance();
    if (levels && !levels->StageContentOnDevice(*stage)) {
        game->TryPromptDownload();
        return;
    }
    // The hero's energy pays for the battle; a refusal shows the energy pop-up and leaves this screen open.
    if (auto energy = FatigueSystem::Instance(); energy && !energy->TryStartLevel()) return;
    if (ui) {
        ui->EnableBottomMenu();
        ui->EnableMainMenuButtons();
    }
    // The rows are not needed during the battle; the next activation builds them again from stored
    // progress.
    ClearRows();
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();
    if (levels) StartRoutine(levels->LoadSceneAsync(stage->SceneName));
    GameManager::OnGamestart.Raise();
    ProfileManager::WentToTalentScreen = false;
    ProfileManager::WentToEquipmentScreen = false;
    auto talents = TalentConfig::Instance();
    // Zeros are sent for the level or the talent total when their manager does not exist.
    AnalyticsManager::SendLevelStartEvent(
        levels ? levels->ActiveLevel : 0, talents ? talents->GetTotalTalentLevel() : 0,
        static_cast<int>(game->MaxHealthBase()), static_cast<int>(game->DamageBase()), ProfileManager::m_Coins());
    if (ui) {
        ui->EnableLoadingScreen();
        ui->SetLoadingBar(0.4f);
    }
    ProfileManager::PlayerPersistence->SavedArenaProgress().SetSavedLevel(0);
    game->ResetPersistentStats();
    // Comes last; being activated again is what triggers the next build through OnEnable.
    Owner().SetActive(false);
}

}  // namespace game
