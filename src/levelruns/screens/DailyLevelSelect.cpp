/*
 * Builds the daily path from the level configs and the saved progress, and drives claiming,
 * fighting and the return from a run. DailyModeSelected opens the view and GenerateDailyLevelsView
 * fills it, counting the completed levels into members that the claim and the end-of-run loot read
 * later, so they depend on when the view was last built. FightButtonPressed reads the saved count
 * afresh, passes its checks, closes the view and starts the scene load. DailyLevelComplete opens
 * the view again after a run. The screenOpen flag keeps the parallax routine alive, and closing
 * the view clears it.
 */
#include "levelruns/screens/DailyLevelSelect.h"

#include "analytics/AnalyticsManager.h"
#include "economy/energy/FatigueSystem.h"
#include "economy/loot/LootManager.h"
#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "foundation/icons/IconConfig.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/difficulty/DifficultyScoreManager.h"
#include "levelruns/screens/DailyLevelGroup.h"
#include "platform/core/Format.h"
#include "platform/core/Localisation.h"
#include "platform/core/Log.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game {

namespace {

void Show(const platform::Ref<platform::Object>& o, bool on) {
    if (o) o->SetActive(on);
}

// Gives a pointer to the record inside the player persistence, not a copy, so a claim made through
// it acts on the saved progress. It is null while there is no persistence, and the helpers below
// turn that into 0 completed levels or no reward.
PersistentDailyLevels* DailyProgress() {
    auto persistence = ProfileManager::PlayerPersistence;
    return persistence ? &persistence->SavedDailyLevels() : nullptr;
}

int CompletedDailyLevels() {
    auto progress = DailyProgress();
    return progress ? progress->AmountOfCompletedLevels() : 0;
}

std::shared_ptr<RewardWrapper> DailyReward(int level) {
    auto progress = DailyProgress();
    return progress ? progress->GetDailyReward(level) : nullptr;
}

/// The boss of a level: the first enemy of the first wave of its stage's last arena; none when there is none.
EnemyTypes BossOf(const LevelConfigData& level) {
    auto stage = level.Stage(1);
    // Calling back() or front() on an empty vector is undefined, so the arenas, the waves and the
    // first wave are each checked before use.
    if (!stage || stage->ArenaDatas.empty()) return EnemyTypes::none;
    const auto& waves = stage->ArenaDatas.back().EnemiesArena;
    if (!waves || waves->empty() || waves->front().empty()) return EnemyTypes::none;
    return waves->front().front().EnemyType;
}

}  // namespace

// ---- start-up state --------------------------------------------------------------------------------------------

void DailyLevelSelect::OnEnable() {
    if (!completedGeneration) StartRoutine(WaitForStartUpState());
}

platform::Routine DailyLevelSelect::WaitForStartUpState() {
    co_await platform::Until([] { return ProfileManager::loadingPlayerProfile; });
    // The config singleton may not exist yet, so the wait covers both its creation and its loaded
    // flag.
    co_await platform::Until([] {
        auto daily = DailyLevelConfig::Instance();
        return daily && daily->DailyLevelconfigLoaded;
    });
    completedGeneration = true;
    comlpetedLevelsOnGeneration = CompletedDailyLevels();
    amountOfLevels = static_cast<int>(LevelConfigs->size());
    if (comlpetedLevelsOnGeneration >= amountOfLevels && amountOfLevels >= 2)
        SwitchToCompletedUI();
    else
        SwitchToUnCompletedUI();
}

// ---- opening and building ----------------------------------------------------------------------------------------

void DailyLevelSelect::DailyModeSelected(bool) {
    // Has to be set before Parallax starts, because that routine's loop ends as soon as it finds
    // the flag false.
    screenOpen = true;
    StartRoutine(Parallax());
    Show(levelsView, true);
    GenerateDailyLevelsView();
}

void DailyLevelSelect::GenerateDailyLevelsView() {
    auto daily = DailyLevelConfig::Instance();
    // An empty list stands in for a missing config, so the size and the loop below need no null
    // check.
    LevelConfigs = daily && daily->LevelConfigs ? daily->LevelConfigs : std::make_shared<DailyLevelConfig::Levels>();
    amountOfLevels = static_cast<int>(LevelConfigs->size());
    amountOfCompletedLevels = 0;
    comlpetedLevelsOnGeneration = CompletedDailyLevels();
    // A view still standing (opened twice without closing) is replaced, never doubled.
    DestroyNodes();

    int alternate = 0;
    for (int k = 0; k < amountOfLevels; ++k) {
        const int n = k + 1;
        // The saved count is compared with a zero-based index: with 3 levels completed, k = 0 to 2
        // (levels 1 to 3) count as complete. amountOfCompletedLevels thus can't exceed the number
        // of levels, even if the saved count does.
        const bool complete = k < comlpetedLevelsOnGeneration;
        if (complete) ++amountOfCompletedLevels;
        const auto& level = (*LevelConfigs)[k];
        auto stage = level ? level->Stage(1) : nullptr;
        const LevelIslandImageTypes biome = stage ? stage->LevelBiome : LevelIslandImageTypes{};
        const bool boss = n % 5 == 0;
        // Normal nodes take shapes 0 and 1 in turn, and a boss leaves the turn as it is: levels 1
        // to 6 use 0, 1, 0, 1, 2, 0. at() throws if the editor list has fewer than three entries.
        const platform::Template* shape = boss ? dailyLevelGroups.at(2) : dailyLevelGroups.at(alternate);
        if (!boss) alternate = 1 - alternate;
        // The node of index k is the k-th entry of both lists, even when content lacks its template.
        auto node = shape && dailyLevelGroupsParent ? platform::Instantiate(*shape, dailyLevelGroupsParent)
                                                    : platform::Ref<platform::Object>();
        auto group = node ? node->Get<DailyLevelGroup>() : platform::Ref<DailyLevelGroup>();
        spawnedObjects.push_back(node);
        spawnedObjectsClasses.push_back(group);
        if (!group) continue;
        node->SetName("DailyLevel" + std::to_string(n));
        node->SetAsFirstSibling();  // the path climbs: level 1 at the bottom, where the scroll position is 0
        if (boss) {
            group->Initialize(n, biome, true, false, complete, n == amountOfLevels,
                              level ? BossOf(*level) : EnemyTypes::none);
            GenerateRewardGroup(DailyReward(n), group->bossLootContentGroup, false);
        } else {
            // True for the node just before a boss: k = 3 is level 4, and (3 + 2) % 5 is 0.
            group->Initialize(n, biome, false, (k + 2) % 5 == 0, complete, false, EnemyTypes::none);
            GenerateRewardGroup(DailyReward(n), group->smallLootContentGroup, true);
        }
        // A completed level greys the line that leads to it, and that line belongs to the previous
        // node. That node was initialised one pass earlier, so its grey is already set; it may
        // also be null if its template was missing.
        if (k > 0 && complete && spawnedObjectsClasses[k - 1]) spawnedObjectsClasses[k - 1]->BlackoutLine();
    }

    // Closing the view destroys only the path nodes, so reward icons from an earlier build are
    // removed here before new ones are added.
    if (nextRewardContentGroup)
        nextRewardContentGroup->ForEachChild([](platform::Object& child) { platform::Destroy(&child); });
    Show(nextRewardsText, true);

    auto progress = DailyProgress();
    // The test for more than 0 is needed because 0 % 5 is also 0, which would otherwise ask for a
    // claim before the first level is completed.
    const bool claimPending = amountOfCompletedLevels > 0 && amountOfCompletedLevels % 5 == 0 && progress &&
                              !progress->HasClaimedReward(amountOfCompletedLevels);
    if (claimPending) {
        GenerateRewardGroup(DailyReward(comlpetedLevelsOnGeneration + 1), nextRewardContentGroup, false);
        Show(claimButton, true);
        Show(fightButton, false);
        Show(backButton, false);
        Show(claimedText, false);
    } else if (comlpetedLevelsOnGeneration < amountOfLevels) {
        // The reward lookup takes a level number and the score a zero-based index, so with 3
        // levels completed they get 4 and 3, both meaning the fourth level.
        GenerateRewardGroup(DailyReward(comlpetedLevelsOnGeneration + 1), nextRewardContentGroup, false);
        GearScoreUI(comlpetedLevelsOnGeneration);
        SwitchToUnCompletedUI();
    } else {
        // There is no next level here, so the reward shown is that of the last completed one.
        GenerateRewardGroup(DailyReward(comlpetedLevelsOnGeneration), nextRewardContentGroup, false);
        SwitchToCompletedUI();
        // SwitchToCompletedUI doesn't touch the fight button, so it is hidden separately.
        Show(fightButton, false);
        // The last level's reward can be claimed even when its number isn't a multiple of five:
        // with 7 levels, all completed, claimPending is false and this branch offers the claim.
        if (progress && progress->HasClaimedReward(amountOfLevels)) {
            Show(nextRewardsText, false);
        } else {
            Show(claimButton, true);
            Show(backButton, false);
        }
    }

    // Scrolls to the latest completed node: 7 completed out of 10 gives 6 / 10 = 0.6. Below two
    // completed levels the path stays at the bottom, which also avoids dividing by zero when there
    // are no levels.
    const float position = amountOfCompletedLevels < 2
                               ? 0.0f
                               : static_cast<float>(amountOfCompletedLevels - 1) / static_cast<float>(amountOfLevels);
    StartRoutine(ScrollTo(position));
}

platform::Routine DailyLevelSelect::ScrollTo(float position) {
    // The path's height settles with the layout at the end of the frame in which its nodes were made.
    co_await platform::NextFrame();
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(position);
    if (parralaxScrollRect) parralaxScrollRect->SetVerticalNormalizedPosition(position);
}

void DailyLevelSelect::GenerateRewardGroup(std::shared_ptr<RewardWrapper> rewardGroup,
                                           platform::Ref<platform::Object> rewardGroupObject, bool hideNumbers) {
    if (!rewardGroup || !rewardGroupObject) {
        HSDebug::LogError("Tried creating reward group with a null level reward or parent object?");
        return;
    }
    auto ui = UIManager::Instance();
    // The cell without numbers is used only if the caller asks for it and the UI manager exists;
    // otherwise a null cell is passed on.
    const platform::Template* cell = hideNumbers && ui ? ui->ItemVisualPrefabTinyNoNumbers : nullptr;
    ItemGivingAndVisualGenerating::CreateItemVisuals(*rewardGroup, rewardGroupObject, 0, cell);
}

// ---- looks and the gear score ------------------------------------------------------------------------------------

void DailyLevelSelect::SwitchToCompletedUI() {
    Show(greyOverlay, true);
    Show(greyButtonOverlay, true);
    Show(notCompletedTimeGroup, false);
    Show(timeToRefreshLandingGroup, true);
    Show(timeLeftLandingGroup, false);
}

void DailyLevelSelect::SwitchToUnCompletedUI() {
    // Unlike SwitchToCompletedUI, this also changes the fight button.
    Show(fightButton, true);
    Show(greyOverlay, false);
    Show(greyButtonOverlay, false);
    Show(notCompletedTimeGroup, true);
    Show(timeToRefreshLandingGroup, false);
    Show(timeLeftLandingGroup, true);
}

void DailyLevelSelect::GearScoreUI(int levelIndex) {
    auto grades = DifficultyScoreManager::Instance();
    if (!grades) return;
    const int player = grades->CalculatePlayerScore();
    // Kept in a member so that UpdatePlayerGearScore can redraw the line after a gear change by
    // recomputing the player's side alone.
    currentLevelScore = grades->CalculateDailyLevelScore(levelIndex);
    ShowGearScore(*grades, player);
}

void DailyLevelSelect::UpdatePlayerGearScore() {
    // A closed view has no line to refresh; the next opening computes it afresh.
    auto grades = DifficultyScoreManager::Instance();
    if (!grades || !screenOpen) return;
    ShowGearScore(*grades, grades->CalculatePlayerScore());
}

void DailyLevelSelect::ShowGearScore(const DifficultyScoreManager& grades, int player) {
    const DifficultyTypes grade = grades.CalculateDifficulty(player, currentLevelScore);
    auto icons = IconConfig::Instance();
    // Falls back to white when there is no icon config. The colour marks only the player's score;
    // the level's score after the slash stays outside the tag.
    const std::string colour = icons ? icons->GetDifficultyColorHex(grade) : std::string("#FFFFFF");
    if (gearScoreText)
        gearScoreText->SetValue(platform::Format("{0}:\n <color={1}> {2}</color>/{3}", platform::Term("GEAR_SCORE"),
                                                 colour, player, currentLevelScore));
}

// ---- claim and fight -----------------------------------------------------------------------------------------------

void DailyLevelSelect::ClaimButton() {
    Show(claimButton, false);
    Show(backButton, true);
    if (comlpetedLevelsOnGeneration < amountOfLevels)
        Show(fightButton, true);
    else
        SwitchToCompletedUI();
    // Uses the count taken when the view was built, so the claim belongs to the levels the player
    // sees as completed: with 5 completed it pays level 5.
    const int level = comlpetedLevelsOnGeneration;
    auto reward = DailyReward(level);
    if (reward) {
        if (auto ui = UIManager::Instance()) ui->ClaimRewardsScreen(*reward);
        if (auto daily = DailyLevelConfig::Instance()) daily->GetDailyRewards(*reward);
    }
    // Records the claim that GenerateDailyLevelsView asks about through HasClaimedReward when it
    // next chooses between claim and fight.
    if (auto progress = DailyProgress()) progress->ClaimReward(level);
}

void DailyLevelSelect::GetDailyRewards() {
    auto reward = DailyReward(comlpetedLevelsOnGeneration + 1);
    if (!reward) return;
    if (auto ui = UIManager::Instance()) ui->ClaimRewardsScreen(*reward);
    if (auto daily = DailyLevelConfig::Instance()) daily->GetDailyRewards(*reward);
}

bool DailyLevelSelect::CanStartDaily(int levelNumber) {
    auto daily = DailyLevelConfig::Instance();
    auto level = daily ? daily->GetLevelData(levelNumber) : nullptr;
    auto stage = level ? level->Stage(1) : nullptr;
    auto builder = LevelManager::Instance();
    // Without a stage or a level manager the answer is a plain no, with no log line and no
    // download prompt.
    if (!stage || !builder) return false;
    // Looks up the asset group that holds the stage's scene. A scene without a group is treated
    // like one that isn't downloaded, and the log then gives the scene name instead of the group
    // name.
    auto group = LevelGroupSO::ReturnLevelGroupBySceneName(stage->SceneName, builder->PropScriptableGroupList(), false);
    if (group && group->assetStatus.IsDownloaded()) {
        HSDebug::Log("Can Start Daily :)");
        return true;
    }
    HSDebug::Log((group ? group->name : stage->SceneName) + " NOT Downloaded");
    // The check has a side effect: a refusal for missing assets also asks the game manager to
    // prompt for the download.
    if (auto run = GameManager::Instance()) run->TryPromptDownload();
    return false;
}

void DailyLevelSelect::FightButtonPressed() {
    // Read from the saved progress at the moment of the press, not from the count kept since the
    // view was built.
    const int n = CompletedDailyLevels() + 1;
    auto daily = DailyLevelConfig::Instance();
    auto level = daily ? daily->GetLevelData(n) : nullptr;
    // With every daily level completed there is no level n: nothing starts.
    if (!level) return;
    if (!CanStartDaily(n)) return;
    // Energy is asked for only after the level is known to exist and its assets are present, so a
    // run refused for those reasons never reaches TryStartLevel. The view closes only after this
    // last check has passed.
    auto energy = FatigueSystem::Instance();
    if (energy && !energy->TryStartLevel()) return;
    DailyModeDeselectedNoRefresh();
    if (UITutorialManager::FirstThreeGuidesPending()) UITutorialManager::Advance();

    auto builder = LevelManager::Instance();
    auto run = GameManager::Instance();
    // The level number and game mode are set before the load routine starts and before OnGamestart
    // is raised, so code run by either already sees the new run.
    if (builder) builder->ActiveLevel = n;
    if (run) run->CurrentGameMode = GameModeType::Short;
    auto stage = builder ? level->Stage(builder->CurrentStageInLevel()) : nullptr;
    if (builder && stage) StartRoutine(builder->LoadSceneAsync(stage->SceneName));

    auto talents = TalentConfig::Instance();
    // Sent before ResetPersistentStats below, so health and damage are the values from before the
    // reset. A missing talent config or game manager is reported as 0.
    AnalyticsManager::SendDailyLevelStartEvent(
        n, talents ? talents->GetTotalTalentLevel() : 0, run ? static_cast<int>(run->MaxHealthBase()) : 0,
        run ? static_cast<int>(run->DamageBase()) : 0, ProfileManager::m_Coins(), ProfileManager::DaysLoggedIn(),
        level->BiomeName(), ProfileManager::m_CampaignStage());

    GameManager::OnGamestart.Raise();
    ProfileManager::WentToTalentScreen = false;
    ProfileManager::WentToEquipmentScreen = false;
    if (auto ui = UIManager::Instance()) {
        ui->EnableLoadingScreen();
        ui->SetLoadingBar(0.4f);
    }
    if (auto persistence = ProfileManager::PlayerPersistence) persistence->SavedArenaProgress().SetSavedLevel(0);
    if (run) run->ResetPersistentStats();
}

// ---- the end of a daily run ----------------------------------------------------------------------------------------

void DailyLevelSelect::AddDailyLootToLootManger() {
    // The count still dates from before the run, so adding 1 gives the level just played: built
    // with 4 completed, a win adds the reward of level 5. This has to be called before
    // DailyLevelComplete, which rebuilds the view and counts again.
    auto reward = DailyReward(comlpetedLevelsOnGeneration + 1);
    auto loot = LootManager::Instance();
    if (reward && loot) loot->AddDailyLevelLootToEndScreen(*reward);
}

void DailyLevelSelect::DailyLevelComplete() {
    if (auto ui = UIManager::Instance()) {
        // The landing page and the perk choice are closed first, and then the path is rebuilt with
        // the progress saved by now.
        ui->DisableLandingPage();
        ui->DisablePerkChoiceScreen();
    }
    DailyModeSelected(true);
}

// ---- closing -------------------------------------------------------------------------------------------------------

void DailyLevelSelect::DestroyNodes() {
    // Entries can be null where a template or the parent was missing. Both lists are cleared
    // together because they share their indices.
    for (const auto& node : spawnedObjects)
        if (node) platform::Destroy(node);
    spawnedObjects.clear();
    spawnedObjectsClasses.clear();
}

void DailyLevelSelect::CloseView() {
    // Ends the Parallax routine, which checks this flag again on its next frame.
    screenOpen = false;
    Show(levelsView, false);
    DestroyNodes();
}

void DailyLevelSelect::DailyModeDeselected() {
    if (auto ui = UIManager::Instance()) ui->StoryModeClosed();
    CloseView();
    if (auto ui = UIManager::Instance(); ui && ui->MainMenu) ui->MainMenu->Refresh();
}

void DailyLevelSelect::DailyModeDeselectedNoRefresh() {
    CloseView();
}

void DailyLevelSelect::SkipToStoryMode() {
    screenOpen = false;
    if (auto ui = UIManager::Instance()) ui->StoryModeOpened();
    Show(levelsView, false);
    DestroyNodes();
}

// ---- parallax ------------------------------------------------------------------------------------------------------

platform::Routine DailyLevelSelect::Parallax() {
    while (screenOpen) {
        if (scrollRect && parralaxScrollRect) {
            const float s = scrollRect->VerticalNormalizedPosition();
            const float p = parralaxScrollRect->VerticalNormalizedPosition();
            // The new position is s - 0.7p, which comes to rest at p = s / 1.7, so the background
            // travels less than the path: at s = 0.85 it settles at 0.5. Each frame the distance
            // from that point shrinks to 0.7 of its size and changes sign, so the background
            // swings around the point as it settles.
            parralaxScrollRect->SetVerticalNormalizedPosition(p + (s - 1.7f * p));
        }
        co_await platform::NextFrame();
    }
}

}  // namespace game
