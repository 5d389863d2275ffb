// Which login days may be claimed, and what a claim records and pays.

#include <gtest/gtest.h>

#include "meta/loginrewards/LoginRewardConfig.h"
#include "meta/loginrewards/LoginRewardManager.h"
#include "platform/core/Clock.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;

// Checks which login days can be claimed and what one claim stores, pays and refuses. A test adds
// rows with Day, sets the number of counted days and then claims through the manager, reading the
// results from the profile. The counted days and the reveal flag are static and the clock is set
// globally, so the fixture resets all three before each test. The claimed days live in the stored
// tracker, which both IsClaimed and IsClaimable reflect.
class LoginRewards : public ProfileRules {
protected:
    LoginRewards() {
        config = Object::Create("LoginRewardConfig")->Add<LoginRewardConfig>();
        manager = Object::Create("LoginRewardManager")->Add<LoginRewardManager>();
        PM::SetDaysLoggedIn(0);
        PM::HasSeenLogiinRewardScreen = false;
        platform::Clock::Set(platform::DateTime(2031, 3, 7, 9, 0, 0));
    }
    // The reference points into the list itself, so fill a row before adding the next one: a list
    // that grows may move its rows.
    LoginRewardWrapper& Day(int day) {
        config->LoginRewardConfigList.push_back({day, {}});
        return config->LoginRewardConfigList.back().Rewards;
    }
    platform::Ref<LoginRewardConfig> config;
    platform::Ref<LoginRewardManager> manager;
};

TEST_F(LoginRewards, TheCountedDaysReachEveryEarlierUnclaimedDayInAnyOrder) {
    // Four rows exist but three days are counted. With day 2 claimed out of order, days 1 and 3
    // stay open, while day 4 has a row and is still out of reach.
    for (int day = 1; day <= 4; ++day) Day(day).GoldAmount = 10;
    PM::SetDaysLoggedIn(3);
    ASSERT_TRUE(manager->Claim(2));
    const struct {
        int day;
        bool claimable;
    } cases[] = {{1, true}, {2, false}, {3, true}, {4, false}};
    for (const auto& c : cases) EXPECT_EQ(LoginRewardConfig::IsClaimable(c.day), c.claimable) << "day " << c.day;
}

TEST_F(LoginRewards, AClaimPaysStampsTheDayAndOpensTheChestOnce) {
    auto& reward = Day(2);
    reward.GoldAmount = 100;
    reward.GemAmount = 7;
    reward.ChestToTrigger = ChestTypes::RareChest;
    PM::SetDaysLoggedIn(2);
    const int coins = persistence->Coins().Value(), gems = persistence->Gems().Value();
    ASSERT_TRUE(manager->Claim(2));
    EXPECT_EQ(persistence->Coins().Value(), coins + 100) << "stored at once; the shown balance waits for the fly-in";
    EXPECT_EQ(persistence->Gems().Value(), gems + 7);
    EXPECT_EQ(persistence->DailyRewardsClaimed().Value(), 2);
    // The clock was set to a fixed time in the fixture, so formatting the current time here gives
    // the same text the claim stored.
    EXPECT_EQ(persistence->LoginRewardClaimedTime().Value(),
              platform::Clock::Now().ToString(PM::DeviceDateTimePattern));
    EXPECT_TRUE(PM::HasSeenLogiinRewardScreen) << "a chest day hands over to the reveal";
    EXPECT_TRUE(LoginRewardConfig::IsClaimed(2));

    // A second press (a double tap, or a screen left stale) pays nothing more.
    EXPECT_FALSE(manager->Claim(2));
    EXPECT_EQ(persistence->Coins().Value(), coins + 100);
    EXPECT_EQ(persistence->Gems().Value(), gems + 7);
    // The refused second press leaves no second record either: the tracker still holds a single
    // entry.
    EXPECT_EQ(persistence->LoginRewardsTracker().GetList()->size(), 1u);
}

TEST_F(LoginRewards, MaterialsCountTheirAmountOtherItemsArriveAsOnePieceAtTheirTier) {
    // The values in braces are item, amount and tier. The material adds its 5 to the held count;
    // the sword's 3 is ignored and its tier 2 is kept on the piece.
    Day(0).itemRewards = {{WeaponID::CharacterUpgradeMaterial, 5, 1}, {WeaponID::Sword, 3, 2}};
    // Day 0 can be claimed with no days counted, since the counted number itself is within reach.
    ASSERT_TRUE(manager->Claim(0));
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 5);
    int swords = 0;
    for (const auto& item : persistence->Inventory().AllItems())
        if (item && item->m_WeaponID == WeaponID::Sword) {
            ++swords;
            EXPECT_EQ(item->m_Tier, 2);
        }
    EXPECT_EQ(swords, 1) << "the amount of a single item is not used";
    // No chest was set on this day, so the claim leaves the reveal flag alone.
    EXPECT_FALSE(PM::HasSeenLogiinRewardScreen);
}

TEST_F(LoginRewards, EnergyAndTheQuestionMarkAreRecordedButNeverPaid) {
    auto& reward = Day(0);
    reward.EnergyAmount = 10;
    reward.UnknownItem = true;
    const int coins = persistence->Coins().Value(), gems = persistence->Gems().Value();
    ASSERT_TRUE(manager->Claim(0));
    // The day counts as claimed although neither balance moves, so it cannot be claimed again
    // later.
    EXPECT_TRUE(LoginRewardConfig::IsClaimed(0));
    EXPECT_EQ(persistence->Coins().Value(), coins);
    EXPECT_EQ(persistence->Gems().Value(), gems);
}

TEST_F(LoginRewards, ADayNotYetReachedOrWithoutARowRecordsNothing) {
    Day(3).GoldAmount = 50;
    PM::SetDaysLoggedIn(2);
    const int coins = persistence->Coins().Value();
    EXPECT_FALSE(manager->Claim(3)) << "not reached: not stored as claimed, so it still pays once reached";
    EXPECT_FALSE(manager->Claim(9)) << "no row";
    // The tracker has no list at all until a first claim is recorded, so a null list shows that
    // neither refusal stored anything.
    EXPECT_FALSE(persistence->LoginRewardsTracker().GetList());
    // Once the count reaches 3 the same day pays in full, which would fail if the early attempt
    // had been recorded.
    PM::SetDaysLoggedIn(3);
    EXPECT_TRUE(manager->Claim(3));
    EXPECT_EQ(persistence->Coins().Value(), coins + 50);
}

}  // namespace
}  // namespace game::test
