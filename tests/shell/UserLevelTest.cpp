// The user level: the level that experience reaches, what claiming pays (skipped levels added together), the
// payout by kind, and the level-up and profile screens.

#include <gtest/gtest.h>

#include "meta/userlevel/LevelUpScreen.h"
#include "meta/userlevel/ProfileScreen.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game::test {
namespace {

using platform::Ref;

// Feeds a small experience table to the level lookup, the reward sum, the payout and the two
// screens that use them. Experience selects a level by threshold, the last claimed level decides
// where the sum of rewards begins, and the payout lands in the saved coins, gems and inventory.
// Rows and Claimed set up the table and the claimed level, and the screen tests call them before
// opening a screen because its contents depend on both.
class UserLevel : public WidgetWorld {
protected:
    UserLevel() {
        table = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
        table->SetEnabled(false);  // the rows below are the table; nothing reads the tuning
        screens->ItemVisualPrefab = &content::widgets::ItemVisualPrefab();
    }

    // Replaces the whole table. Gold, gems and the item amount grow with the level while energy
    // stays at 10, so a sum shows which rows went into it: level 3 alone gives 300 gold, 3 gems
    // and 10 energy.
    void Rows(std::initializer_list<std::pair<int, int>> rows) {
        table->UserExpDataList.clear();
        for (auto [level, exp] : rows) {
            auto row = std::make_shared<UserExpData>();
            row->Level = level;
            row->ExpRequired = exp;
            row->Rewards.GoldAmount = 100 * level;
            row->Rewards.GemAmount = level;
            row->Rewards.EnergyAmount = 10;
            // The values are the item, its amount and its tier, in that order.
            row->Rewards.itemRewards->push_back({WeaponID::WeaponUpgrade, level, 1});
            table->UserExpDataList.push_back(row);
        }
    }
    // Returns a reference into the table, so a test that edits it changes what the screen will
    // show and pay.
    UserLevelUpRewardWrapper& RewardOf(int level) { return table->GetLevelUpData(level)->Rewards; }
    // Starts a new list each time, so the given level is the only claimed entry; a second call
    // would drop the first.
    void Claimed(int level) {
        auto& list = persistence->UserLevel().Value().LevelUprewardsList;
        list.emplace();
        auto entry = std::make_shared<LevelUpRewards>();
        entry->level = level;
        entry->claimed = true;
        list->push_back(entry);
    }

    Ref<UserExpRewardsConfig> table;
};

TEST_F(UserLevel, ExperienceReachesALevelAtItsRowsThreshold) {
    Rows({{1, 0}, {2, 100}, {3, 250}});
    // 99 is one short of level 2 and 100 just reaches it, while 1000 stays at the last row's
    // level.
    const std::pair<int, int> levels[] = {{0, 1}, {99, 1}, {100, 2}, {1000, 3}};
    for (auto [exp, level] : levels) EXPECT_EQ(table->GetLevelfromExp(exp), level) << exp;
    EXPECT_EQ(table->GetExpForLevel(2), 100);
    // A level past the end of the table answers with the last row's threshold.
    EXPECT_EQ(table->GetExpForLevel(5), 250);
    Rows({{1, 50}, {2, 100}});
    // Experience below the first threshold, 10 against 50, gives level 0.
    EXPECT_EQ(table->GetLevelfromExp(10), 0);
}

TEST_F(UserLevel, SkippedLevelsAreAddedTogether) {
    Rows({{1, 0}, {2, 100}, {3, 250}, {4, 450}, {5, 700}});
    Claimed(2);
    const auto one = table->GetRewardsForLevel(3);
    EXPECT_EQ(one.GoldAmount, 300);
    EXPECT_EQ(one.itemRewards->size(), 1u);
    // Level 2 is claimed, so levels 3, 4 and 5 are added: 3 + 4 + 5 = 12 gems and 3 × 10 = 30
    // energy. Items are listed one after another and not merged, although all three share an id.
    const auto three = table->GetRewardsForLevel(5);
    EXPECT_EQ(three.GoldAmount, 300 + 400 + 500);
    EXPECT_EQ(three.GemAmount, 12);
    EXPECT_EQ(three.EnergyAmount, 30);
    ASSERT_EQ(three.itemRewards->size(), 3u);
    EXPECT_EQ((*three.itemRewards)[2].amount, 5);
}

TEST_F(UserLevel, ThePayoutFollowsTheKindOfEachItem) {
    UserLevelUpRewardWrapper r;
    r.GoldAmount = 500;
    r.GemAmount = 10;
    r.EnergyAmount = 25;  // not paid
    r.itemRewards = std::vector<UserLevelUpReward>{
        {WeaponID::TalentToken, 3, 1},
        {WeaponID::ChestKeyTier1, 3, 1},
        {WeaponID::Tier1FuseMaterial, 2, 1},
        {WeaponID::CharacterUpgradeMaterial, 3, 1},
        {WeaponID::Sword, 4, 2},
    };
    UserExpRewardsConfig::RewardHandler(r);
    EXPECT_EQ(persistence->Coins().Value(), 500);
    EXPECT_EQ(persistence->Gems().Value(), 10);
    EXPECT_EQ(persistence->Energy().Value(), 0);
    EXPECT_EQ(Held(WeaponID::TalentToken), 3);
    // The reward lists three keys but one arrives, unlike the tokens and materials, which arrive
    // in full.
    EXPECT_EQ(Held(WeaponID::ChestKeyTier1), 1);
    EXPECT_EQ(Held(WeaponID::Tier1FuseMaterial), 2);
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 3);
    EXPECT_EQ(persistence->Inventory().GetItem(WeaponID::Sword)->m_Tier, 2);
    EXPECT_EQ(Sent("fb_mobile_spent_credits"), 1);  // the gems go out as a purchase of the level-up reward
}

TEST_F(UserLevel, TheLevelUpScreenShowsGoldAndItemsAndPaysOnceOnClose) {
    Define(WeaponID::Weapon5, ItemType::Equipment, ItemSubType::PrimaryWeapon, ItemClass::Sword);
    Rows({{1, 0}, {2, 100}});
    auto& reward = RewardOf(2);
    reward.GoldAmount = 500;
    reward.GemAmount = 10;
    reward.itemRewards =
        std::vector<UserLevelUpReward>{{WeaponID::Weapon5, 1, 1}, {WeaponID::CharacterUpgradeMaterial, 3, 1}};
    Claimed(1);
    // 120 is past the threshold of 100, so level 2 is reached with level 1 claimed, and the reward
    // is exactly the row edited above.
    persistence->UserExp().Set(120, true);
    screens->LevelUpscreen = content::widgets::BuildLevelUpScreen(canvas);
    auto screen = screens->LevelUpscreen->Get<LevelUpScreen>();
    screens->LevelUpScreenOpen();
    EXPECT_EQ(screen->LevelText->Value(), "2");
    // 150 frames are 2.5 seconds at 60 per second; the icons are counted only after that time.
    platform::test::Frame(150);
    ASSERT_EQ(screen->RewardParent->ChildCount(), 2);  // gold and crystals; no gems, nothing for id 0
    EXPECT_EQ(screen->RewardParent->Child(0)->Get<EquipmentIcon>()->AmountTxtGold->Value(), "500");
    EXPECT_EQ(screen->RewardParent->Child(1)->Get<EquipmentIcon>()->AmountTxt->Value(), "3");

    screen->CloseScreen();
    EXPECT_EQ(persistence->Coins().Value(), 500);
    EXPECT_EQ(persistence->Gems().Value(), 10);
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 3);
    EXPECT_TRUE(persistence->Inventory().GetItem(WeaponID::Weapon5));  // paid although never shown
    // Closing also moves the last claimed level from 1 to 2, and rewards are counted from there.
    EXPECT_EQ(persistence->UserLevel().GetLastClaimedLevel(), 2);
    EXPECT_FALSE(screens->LevelUpscreen->ActiveSelf());
}

TEST_F(UserLevel, TheProfileScreenShowsTheWayToTheNextLevel) {
    Rows({{1, 0}, {2, 100}, {3, 300}});
    Claimed(2);
    persistence->UserExp().Set(150, true);
    screens->ProfileScreen = content::widgets::BuildProfileScreen(canvas);
    auto screen = screens->ProfileScreen->Get<ProfileScreen>();
    // The second round opens the same screen again, so rewards left over from the first would
    // raise the count above two.
    for (int round = 0; round < 2; ++round) {
        screens->EnableProfileScreen();
        EXPECT_EQ(screen->LevelText->Value(), "Level 2");
        EXPECT_EQ(screen->NextLevelRewardText->Value(), "Level 3 rewards");
        // 150 lies between the thresholds 100 and 300: (150 - 100) / (300 - 100) = 0.25.
        EXPECT_FLOAT_EQ(screen->ExpSlider->Value(), 0.25f);
        EXPECT_EQ(screen->PercentText->Value(), "25.0%");
        EXPECT_EQ(screen->RewardParent->ChildCount(), 2);  // the next level's gold and material
        screen->Close();
        platform::test::Frame();
        EXPECT_EQ(screen->RewardParent->ChildCount(), 0);
    }
}

}  // namespace
}  // namespace game::test
