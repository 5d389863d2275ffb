// The story level select's rewards view: which rows are reached, where the bar stops, and the one merged payment
// of a claim.

#include <gtest/gtest.h>

#include "content/meta/MetaScreens.h"
#include "levelruns/levels/LevelConfig.h"
#include "levelruns/screens/NewLevelSelect.h"
#include "meta/milestones/screens/RewardGroupUI.h"
#include "platform/scene/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using platform::Ref;

// Every prefab slot of the fixture points at this one template, so it is a static that outlives
// the tests. The claim button starts inactive, so a test that finds it active knows the code under
// test switched it on.
const platform::Template& Row() {
    static const platform::Template t{"MilestoneRow", [](platform::Object& root) {
                                          auto row = root.Add<RewardGroupUI>();
                                          auto button = platform::Object::Create("Claim");
                                          button->SetParent(Ref<platform::Object>(&root));
                                          button->SetActive(false);
                                          row->claimButton = button;
                                      }};
    return t;
}

// An arena of 0 marks the boss row, the one for a full clear; a positive number is the count of
// arenas that reaches the row.
LevelRewardsConfig::RewardGroup Group(int arena, int gold, std::vector<ItemReward> items = {}) {
    LevelRewardsConfig::RewardGroup g;
    g.ArenaReceivedAt = arena;
    g.Rewards.GoldAmount = gold;
    g.Rewards.itemRewards = std::move(items);
    return g;
}

// Holds level 1 with 15 arenas, an empty milestone table and the screen under test. A test fills
// the table through Milestones, has the screen build its rows and then looks them up with RowAt.
class StoryMilestones : public ProfileRules {
protected:
    StoryMilestones() {
        CountWrites();
        auto levels = Object::Create("LevelConfig")->Add<LevelConfig>();
        auto level = std::make_shared<LevelConfigData>();
        level->LevelNumber = 1;
        level->MaxArenas = 15;
        levels->LevelConfigs.push_back(level);
        levels->LevelonfigLoaded = true;
        milestones = Object::Create("LevelRewardsConfig")->Add<LevelRewardsConfig>();
        auto host = Object::Create("StoryLevelSelect");
        host->SetActive(false);  // its own set-up is not under test
        select = host->Add<NewLevelSelect>();
        select->SelectedLevelNumber = 1;
        for (auto& t : select->RewardGroupPrefabs) t = &Row();
        select->RewardGroupParent = host;
    }
    // Replaces the whole table with rows for level 1 only, so it has to run before the screen
    // generates its rows.
    void Milestones(std::vector<LevelRewardsConfig::RewardGroup> groups) {
        milestones->LevelRewardData = {{1, std::move(groups)}};
    }
    // Gives an empty Ref before the rows are generated or for an arena without a row. The tests
    // dereference the result unchecked, so they ask only for arenas in their own table.
    Ref<RewardGroupUI> RowAt(int arena) {
        for (auto& row : select->spawnedObjectsClasses)
            if (row->arena == arena) return row;
        return {};
    }
    Ref<LevelRewardsConfig> milestones;
    Ref<NewLevelSelect> select;
};

TEST_F(StoryMilestones, TheBarGivesEachRowAnEqualShareFilledByTheArenasToTheNext) {
    Milestones({Group(5, 10), Group(10, 10), Group(0, 10)});
    select->GenerateLevelRewards(1, 0, false);
    ASSERT_EQ(select->spawnedObjectsClasses.size(), 3u);
    EXPECT_EQ(select->spawnedObjectsClasses.back()->arena, 0) << "the boss row comes last";
    // Three rows take a third of the bar each, and the boss row stands at the level's 15 arenas.
    // For 7 arenas the first third is full and (7 - 5) / (10 - 5) of the second is added. The
    // target stays in arenas, while scroll runs from 0 to 1. At 15 the expected reached is 0, not
    // 3, so it is no plain count of rows there.
    const struct {
        int arenas;
        float target, scroll;
        int reached;
    } cases[] = {
        {7, 7.0f, 1.0f / 3 + 2.0f / 15, 1},  // a third, and two fifths of the next third
        {3, 3, 0.2f, 0},                     // none reached: the first row's share, by its arenas
        {12, 10 + 5.0f / 5 * 2, 2.0f / 3 + 2.0f / 15, 2},
        {15, 15, 1, 0},
    };
    for (const auto& c : cases) {
        const auto share = select->ComputeBarShare(c.arenas);
        EXPECT_NEAR(share.target, c.target, 1e-4) << c.arenas;
        EXPECT_NEAR(share.scroll, c.scroll, 1e-4) << c.arenas;
        EXPECT_EQ(share.reached, c.reached) << c.arenas;
    }
}

// A best run of 12 arenas reaches rows 5, 8 and 10. Claiming at 10 takes in the unclaimed rows
// below it, 100 + 20 + 3 = 123 gold, and leaves out the boss row's 1000.
TEST_F(StoryMilestones, AClaimPaysTheRowsBelowItOnceAsOnePayment) {
    const ItemReward crystals{WeaponID::CharacterUpgradeMaterial, 3, 1};
    const ItemReward sword{WeaponID::Sword, 1, 2};
    Milestones({Group(5, 100, {crystals, sword}), Group(8, 20, {crystals, sword}), Group(10, 3), Group(0, 1000)});
    persistence->SavedBestRuns().PlayerSaveBestRun(1, 12, {});
    select->GenerateLevelRewards(1, 0, false);
    for (int arena : {5, 8, 10}) EXPECT_TRUE(RowAt(arena)->claimButton->ActiveSelf()) << arena << " is reached";
    EXPECT_FALSE(RowAt(0)->claimButton->ActiveSelf()) << "the boss row needs a full clear";

    const auto merged = select->MergedClaim(*RowAt(10), 10);
    EXPECT_EQ(merged.GoldAmount, 123);
    int crystalEntries = 0, swords = 0;
    for (const auto& item : merged.itemRewards) {
        if (item.WeaponType == WeaponID::CharacterUpgradeMaterial) {
            ++crystalEntries;
            EXPECT_EQ(item.amount, 6) << "materials of one kind add up";
        }
        swords += item.WeaponType == WeaponID::Sword;
    }
    EXPECT_EQ(crystalEntries, 1);
    EXPECT_EQ(swords, 2) << "equipment stays apart";

    const int coins = persistence->Coins().Value();
    // Two presses on the row and one call straight to the screen cover both ways into a claim; the
    // second and third must find it already claimed.
    RowAt(10)->ClaimButtonPressed();
    RowAt(10)->ClaimButtonPressed();
    select->ClaimButtonPressed(*RowAt(10), 10, RowAt(10)->rewardsConfig);
    EXPECT_EQ(persistence->Coins().Value(), coins + 123) << "paid once";
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 6);
    for (int arena : {5, 8, 10}) {
        EXPECT_TRUE(persistence->SavedBestRuns().CheckClaimedRewardsList(1, arena)) << arena;
        EXPECT_TRUE(RowAt(arena)->hasBeenClaimed) << arena;
    }
    EXPECT_FALSE(persistence->SavedBestRuns().CheckClaimedRewardsList(1, 0));
    // Row 5 must still list its own two items, so the merged sums have to be built in a copy.
    EXPECT_EQ(milestones->LevelRewardData[0].ArenaMilestones[0].Rewards.itemRewards.size(), 2u)
        << "the table is never changed by a claim";
}

// Three of level 2's five tiles are Combat. The first four tiles hold two fights and the fifth
// adds the third. Level 1 has MaxArenas set, so its 12 stays 12.
TEST_F(StoryMilestones, MilestonesCountTheFightingArenasAsTheRunDoes) {
    auto level = std::make_shared<LevelConfigData>();
    level->LevelNumber = 2;
    auto stage = std::make_shared<StageData>();
    for (TileType tile : {TileType::Combat, TileType::Chest, TileType::Combat, TileType::Fairy, TileType::Combat}) {
        ArenaData arena;
        arena.tileType = tile;
        stage->ArenaDatas.push_back(arena);
    }
    level->LevelStagesData.insert_or_assign(1, stage);
    // ArenasInLevel and MilestoneArenas are static and take only numbers, so the level must be in
    // the shared LevelConfig instance to be found.
    LevelConfig::Instance()->LevelConfigs.push_back(level);
    EXPECT_EQ(NewLevelSelect::ArenasInLevel(2), 3);
    EXPECT_EQ(NewLevelSelect::MilestoneArenas(2, 4), 2) << "past the chest and the fairy, two fights";
    EXPECT_EQ(NewLevelSelect::MilestoneArenas(2, 5), 3);
    EXPECT_EQ(NewLevelSelect::MilestoneArenas(1, 12), 12) << "a level of MaxArenas counts as it comes";
}

// A run of 10 is under the saved 12, so no row is built and the best stays. A run of 15 clears the
// level, which makes the boss row claimable although its button is still hidden.
TEST_F(StoryMilestones, AWorseRunOpensNothingAndABetterOneRaisesTheBest) {
    Milestones({Group(5, 10), Group(0, 10)});
    persistence->SavedBestRuns().PlayerSaveBestRun(1, 12, {});
    select->LevelCompleteWithArenas(10);
    EXPECT_TRUE(select->spawnedObjectsClasses.empty());
    EXPECT_EQ(persistence->SavedBestRuns().FindLevelProgress(1), 12);
    select->LevelCompleteWithArenas(15);
    EXPECT_EQ(persistence->SavedBestRuns().FindLevelProgress(1), 15);
    ASSERT_EQ(select->spawnedObjectsClasses.size(), 2u);
    EXPECT_TRUE(RowAt(0)->isClaimable) << "its button shows when the bar reaches it";
    EXPECT_FALSE(RowAt(0)->claimButton->ActiveSelf());
}

TEST_F(StoryMilestones, TheViewOpensAtTheBottomOfItsRowsOnceTheirLayoutHasSettled) {
    std::vector<LevelRewardsConfig::RewardGroup> groups;
    for (int arena = 1; arena <= 10; ++arena) groups.push_back(Group(arena, 10));
    groups.push_back(Group(0, 50));
    Milestones(groups);
    auto canvas = Object::Create("Canvas");
    canvas->Add<platform::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->Add<platform::Canvas>();
    auto view = content::BuildLevelRewardsView(canvas, select);
    // This test needs the screen's object active and a canvas with a size, because the scroll
    // position depends on rows that have been laid out.
    select->Owner().SetActive(true);
    view->SetActive(true);
    select->GenerateLevelRewards(1, 0, false);
    platform::test::Frame(3);
    ASSERT_EQ(select->spawnedObjectsClasses.size(), 11u);
    EXPECT_NEAR(select->ScrollRect->VerticalNormalizedPosition(), 0, 1e-3) << "scrolled to the bottom";
}

}  // namespace
}  // namespace game::test
