// The daily page: the path of a daily set with its ticks and boss nodes, the fight, claim and completed states by
// progress, the claim's payout, the end-of-run loot, and a view that is opened again.

#include <gtest/gtest.h>

#include "content/daily/DailyScreens.h"
#include "economy/loot/LootManager.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/assets/LevelGroupSO.h"
#include "levelruns/daily/DailyLevelConfig.h"
#include "levelruns/screens/DailyLevelGroup.h"
#include "levelruns/screens/DailyLevelSelect.h"
#include "platform/scene/Scene.h"
#include "platform/services/AnalyticsLog.h"
#include "playerdata/ProfileManagerFixture.h"
#include "shell/tutorial/UITutorialManager.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;

// Sets up a daily set in memory, opens the daily page on it and judges the page by which of its
// objects are active. Prepare comes first in each test, because it fills the daily and select
// fields that the helpers and the checks read. Progress goes through the persistence object of the
// base fixture, so a claim made on the page can be read back there and in the coin balance. Tests
// that press the fight button also create a level builder, whose ActiveLevel tells whether a level
// has started.
class DailySelect : public ProfileRules {
protected:
    /// A set of `count` daily levels whose every fifth ends in a wave led by a Golum, with a reward of 10 × n gold
    /// for level n; the first `completed` are done and the fifths among them claimed up to `claimedUpTo`.
    void Prepare(int count, int completed, int claimedUpTo) {
        auto holder = Object::Create("DailyLevelConfig");
        daily = holder->Add<DailyLevelConfig>();
        auto levels = std::make_shared<DailyLevelConfig::Levels>();
        std::vector<std::shared_ptr<DailyRewardGroup>> rewards;
        for (int n = 1; n <= count; ++n) {
            auto level = std::make_shared<LevelConfigData>();
            level->LevelNumber = n;
            auto stage = std::make_shared<StageData>();
            stage->SceneName = "ForestStage";
            ArenaData last;
            // One wave with one enemy. Levels 5, 10, 15 and so on get it; the others leave
            // EnemiesArena as it was constructed.
            if (n % 5 == 0) last.EnemiesArena = std::vector<std::vector<ArenaEnemies>>{{{EnemyTypes::Golum, 0}}};
            // The wave sits in the second of two arenas, so a page that looked only at the first
            // arena would find no boss.
            stage->ArenaDatas = {ArenaData{}, last};
            level->LevelStagesData.insert_or_assign(1, stage);
            levels->push_back(level);
            auto group = std::make_shared<DailyRewardGroup>();
            group->LevelReceivedAt = n;
            group->Rewards.GoldAmount = 10 * n;
            rewards.push_back(group);
        }
        daily->LevelConfigs = levels;
        auto& progress = persistence->SavedDailyLevels();
        progress.SetDailyRewards(rewards);
        for (int n = 1; n <= completed; ++n) progress.CompleteDailyLevel(n);
        // Claims go in steps of five: 5 claims level 5 alone, 0 claims nothing, and 45 claims nine
        // rewards and leaves level 50's open.
        for (int n = 5; n <= claimedUpTo; n += 5) progress.ClaimReward(n);

        // The screen is built and opened after rewards, completions and claims are in place, so
        // its first look already reflects them.
        select = content::daily::BuildDailyLevelSelectScreen(Object::Create("Screen"))->Get<DailyLevelSelect>();
        // A fatal assertion needs a function that returns void; when it fails it leaves Prepare
        // before select is used.
        ASSERT_TRUE(select);
        select->DailyModeSelected(false);
    }

    /// A level builder whose forest content is in the build, so that a fight can start; it builds nothing here.
    static Ref<LevelManager> ContentAtHand() {
        // The scene's build function is empty: the name has to be known for a fight to start, but
        // no stage is needed.
        platform::SceneManager::Register("ForestStage", [](platform::Scene&) {});
        auto builder = Object::Create("LevelManager")->Add<LevelManager>();
        builder->SetEnabled(false);  // holds the active level only
        auto forest = std::make_shared<LevelGroupSO>();
        forest->biomType = Level::Forest;
        forest->sceneReference.SetScenePath("Scenes/ForestStage.scene");
        // This flag is what separates a fight that starts from the missing-content test, whose
        // group is otherwise set up with the same biome and scene path.
        forest->assetStatus.isInBuild = true;
        builder->propScriptableGroupList.push_back(forest);
        return builder;
    }

    // Reads the object's own active flag and not its parents'. An empty reference counts as not
    // shown, so a negative check also passes when the object does not exist.
    bool Shown(const Ref<Object>& o) const { return o && o->ActiveSelf(); }
    // Levels count from 1 and the list from 0. With at(), a node that was not built throws instead
    // of reading past the end.
    Ref<DailyLevelGroup> Node(int n) const { return select->spawnedObjectsClasses.at(n - 1); }
    bool Ticked(int n) const { return Shown(Node(n)->completeLootTick); }
    // A node is a boss node when its boss loot group is set at all, whether or not that group is
    // active.
    bool Boss(int n) const { return static_cast<bool>(Node(n)->bossLootContentGroup); }

    Ref<DailyLevelConfig> daily;
    Ref<DailyLevelSelect> select;
};

TEST_F(DailySelect, ThePathTicksTheCompletedLevelsAndMakesEveryFifthABossNode) {
    // Level 5 is both done and claimed, so no claim is open after level 7 and level 8 is next.
    Prepare(12, 7, 5);
    ASSERT_EQ(select->spawnedObjects.size(), 12u);
    EXPECT_EQ(select->amountOfCompletedLevels, 7);
    for (int n = 1; n <= 12; ++n) {
        EXPECT_EQ(Ticked(n), n <= 7) << "level " << n;
        EXPECT_EQ(Boss(n), n == 5 || n == 10) << "level " << n;
        EXPECT_EQ(Node(n)->numberText->Value(), std::to_string(n));
    }
    // The conditional turns a missing image into an empty reference, so the check fails with its
    // message instead of following an empty reference.
    EXPECT_TRUE(Shown(Node(5)->BossImage.TryGet() ? Ref<Object>(&Node(5)->BossImage->Owner()) : Ref<Object>()))
        << "the boss of the last arena's first wave";
    EXPECT_FALSE(Node(3)->BossImage->Owner().ActiveSelf());
    EXPECT_TRUE(Shown(select->fightButton));
    EXPECT_FALSE(Shown(select->claimButton));
    EXPECT_FALSE(select->onBossLevel());

    // A won run pays the next level's reward (level 8's) into the run loot.
    auto loot = Object::Create("LootManager")->Add<LootManager>();
    select->AddDailyLootToLootManger();
    EXPECT_EQ(loot->InGameLoot.goldAmount, 80);
}

TEST_F(DailySelect, TheClaimAfterEveryFifthLevelTakesTheFightButtonsPlaceAndPaysThatLevel) {
    // Ten levels are done but only level 5 is claimed, which leaves level 10's reward of 10 × 10 =
    // 100 gold open.
    Prepare(12, 10, 5);
    EXPECT_TRUE(Shown(select->claimButton));
    EXPECT_FALSE(Shown(select->fightButton));
    EXPECT_FALSE(Shown(select->backButton));
    // The balance is taken just before the claim, so the check holds whatever the profile starts
    // with.
    const int coins = persistence->Coins().Value();

    select->ClaimButton();
    EXPECT_EQ(persistence->Coins().Value(), coins + 100) << "level 10's reward";
    EXPECT_TRUE(persistence->SavedDailyLevels().HasClaimedReward(10));
    EXPECT_FALSE(Shown(select->claimButton));
    EXPECT_TRUE(Shown(select->fightButton));
    EXPECT_TRUE(Shown(select->backButton));

    // Reopened, the claim is gone.
    select->DailyModeDeselectedNoRefresh();
    select->DailyModeSelected(false);
    EXPECT_FALSE(Shown(select->claimButton));
    EXPECT_TRUE(Shown(select->fightButton));
}

TEST_F(DailySelect, EveryLevelDoneOffersTheLastClaimThenShowsOnlyTheCompletedLook) {
    const struct {
        int claimedUpTo;
        bool claim;
    } cases[] = {{45, true}, {50, false}};
    // Both rounds work on the same persistence object. The first still has level 50 to claim, the
    // second has nothing left.
    for (const auto& c : cases) {
        Prepare(50, 50, c.claimedUpTo);
        EXPECT_FALSE(Shown(select->fightButton)) << c.claimedUpTo;
        EXPECT_EQ(Shown(select->greyOverlay), !c.claim) << "the claim comes first: " << c.claimedUpTo;
        EXPECT_EQ(Shown(select->claimButton), c.claim) << c.claimedUpTo;
        EXPECT_EQ(Shown(select->nextRewardsText), c.claim) << c.claimedUpTo;
        EXPECT_FALSE(Shown(Node(50)->bossDottedLines.TryGet() ? Ref<Object>(&Node(50)->bossDottedLines->Owner())
                                                              : Ref<Object>()))
            << "the last boss leads nowhere";
        if (c.claim) {
            select->ClaimButton();
            EXPECT_TRUE(Shown(select->greyOverlay)) << "claimed, the completed look";
            EXPECT_FALSE(Shown(select->fightButton));
        }
        // Prepare creates a new screen and a new config in each round, so this round's pair is
        // closed and destroyed, and a frame is run, before the next pair is made.
        select->DailyModeDeselectedNoRefresh();
        platform::Destroy(Ref<Object>(&select->Owner()));
        platform::Destroy(Ref<Object>(&daily->Owner()));
        platform::test::Frame(1);
    }
}

TEST_F(DailySelect, BeforeABossLevelAReopenedViewBuildsItsNodesOnce) {
    // Four levels are done, so level 5 is next and the page stands before a boss.
    Prepare(10, 4, 0);
    EXPECT_TRUE(select->onBossLevel());
    select->DailyModeDeselectedNoRefresh();
    platform::test::Frame(1);
    select->DailyModeSelected(false);
    select->DailyModeSelected(false);
    platform::test::Frame(1);
    int nodes = 0;
    // Counts the children in the scene as well as the list: nodes left over from an earlier
    // opening would raise this number even if the list had been refilled with ten.
    select->dailyLevelGroupsParent->ForEachChild([&](Object&) { ++nodes; });
    EXPECT_EQ(nodes, 10);
    EXPECT_EQ(select->spawnedObjects.size(), 10u);
}

TEST_F(DailySelect, ALevelWhoseContentIsMissingOffersTheDownloadAndStartsNothing) {
    Prepare(10, 0, 0);
    auto run = Object::Create("GameManager")->Add<GameManager>();
    auto builder = Object::Create("LevelManager")->Add<LevelManager>();
    auto forest = std::make_shared<LevelGroupSO>();
    forest->name = "ForestGroup";
    forest->biomType = Level::Forest;
    forest->sceneReference.SetScenePath("Scenes/ForestStage.scene");
    builder->propScriptableGroupList.push_back(forest);
    // A start would set this to 1 for the first daily level, so a 3 that survives the press shows
    // that nothing was started.
    builder->ActiveLevel = 3;

    select->FightButtonPressed();
    EXPECT_TRUE(run->hasPrmptedDownloadScreen) << "the download is offered";
    EXPECT_EQ(builder->ActiveLevel, 3) << "nothing starts";
    EXPECT_EQ(run->CurrentGameMode, GameModeType::Long);
    EXPECT_TRUE(select->levelsView->ActiveSelf()) << "the path stays open";
}

TEST_F(DailySelect, TheFightAdvancesTheMenuGuideOnlyWhileOneOfTheFirstThreeGuidesIsOpen) {
    Prepare(10, 0, 0);
    auto builder = ContentAtHand();
    auto holder = Object::Create("UITutorialManager");
    holder->SetActive(false);
    auto guide = holder->Add<UITutorialManager>();
    holder->SetActive(true);

    // The order matters: the playstyle guide is completed in the second round only, and nothing
    // here could open it again for a round that needs it open.
    for (bool firstThreeDone : {false, true}) {
        SCOPED_TRACE(firstThreeDone);
        ProfileManager::CompleteEquipandUpgradeTutorial();
        ProfileManager::CompleteTalentUnlockTutorial();
        if (firstThreeDone) ProfileManager::CompletePlaystyleTutorial();
        // The first round clears this flag and moves the step to 28, so both are set again before
        // the second press. ActiveLevel goes back to 0 so that a 1 proves a new start.
        guide->GoToBattleTutorialInProgress = true;
        guide->TutorialStep = 27;  // the go-to-battle guide's last step is due
        builder->ActiveLevel = 0;
        select->FightButtonPressed();
        EXPECT_EQ(builder->ActiveLevel, 1) << "the daily level starts";
        EXPECT_EQ(guide->TutorialStep, firstThreeDone ? 27 : 28);
        EXPECT_EQ(guide->GoToBattleTutorialInProgress, firstThreeDone);
        if (!firstThreeDone) {
            EXPECT_TRUE(ProfileManager::GoToBattleCompleted());
        }
    }
}

TEST_F(DailySelect, TheStartEventNamesTheIslandOfTheFirstStage) {
    Prepare(10, 0, 0);
    ContentAtHand();
    // The forest by number; its island is the village.
    daily->LevelConfigs->front()->Stage(1)->LevelBiome = LevelIslandImageTypes::Village;
    std::vector<std::string> biomes;
    // The callback holds a reference to the local list, so it is removed before the test ends.
    // Only one service's lines are counted, and comparing with a one-element list also fails if
    // the event comes twice.
    const int listener = platform::services::AnalyticsLog::AddListener([&](const platform::services::AnalyticsLine& e) {
        if (e.service != "firebase" || e.name != "Level_Start") return;
        for (const auto& parameter : e.parameters)
            if (parameter.name == "BiomeType") biomes.push_back(std::get<std::string>(parameter.value));
    });
    select->FightButtonPressed();
    platform::services::AnalyticsLog::RemoveListener(listener);
    EXPECT_EQ(biomes, std::vector<std::string>{"Village"});
}

}  // namespace
}  // namespace game::test
