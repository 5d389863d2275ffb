// The challenge definitions: both keys read at once, without waiting for the profile.

#include <gtest/gtest.h>

#include "foundation/TuningFixture.h"
#include "meta/challenges/ChallengeConfig.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::Object;

// Checks how challenge definitions are read from the tuning keys and how a single progress entry
// counts. A test puts the JSON in place, activates it, adds the config and calls initialize, which
// fills both lists before it returns. The fixture keeps the profile flag false throughout, so a
// read that waited for the profile would fail here. The progress test uses an entry by itself,
// without tables.
class ChallengeTables : public test::TuningFixture {
protected:
    ChallengeTables() { ProfileManager::loadingPlayerProfile = false; }
};

TEST_F(ChallengeTables, InitializeReadsBothListsAtOnceInTheirOrderWithoutWaitingForTheProfile) {
    // A kind may be written by name or by number: the 7 in the second row reads as Open. The third
    // row repeats the first id with a target of 99 to show which of the two a lookup returns.
    Put("ChallengeConfig", R"([
        {"ChallengeID": "Kill_10_Goblins", "Name": "CHALLENGE_A", "target": 10, "type": "Kill", "EnemyTarget": "MiniOrc",
         "Rewards": {"GoldAmount": 200}},
        {"ChallengeID": "Open_1", "target": 1, "type": 7, "ChestTarget": "RareChest"},
        {"ChallengeID": "Kill_10_Goblins", "target": 99}
    ])");
    Put("DailyChallengeConfig",
        R"([{"ChallengeID": "Daily_Perk", "type": "Perk", "PerkTarget": "Burn", "target": 2}])");
    Activate();
    auto config = Object::Create("Challenges")->Add<ChallengeConfig>();
    // These frames give the component a chance to load by itself; the flag must still be false
    // afterwards, because only initialize starts the read.
    platform::test::Frame(3);
    EXPECT_FALSE(config->ChallengeConfigLoaded) << "it does nothing of its own";
    config->initialize();
    ASSERT_TRUE(config->ChallengeConfigLoaded) << "read inside the call, with the profile not loaded";
    ASSERT_EQ(config->ChallengeData.size(), 3u);
    EXPECT_EQ(config->ChallengeData[1]->type, ChallengeTypes::Open);
    EXPECT_EQ(config->ChallengeData[1]->ChestTarget, ChestTypes::RareChest);
    EXPECT_EQ(config->ChallengeData[1]->Rewards.ChestToTrigger, ChestTypes::none);
    EXPECT_EQ(config->FindEndless("Kill_10_Goblins")->target, 10) << "the first definition with the key";
    EXPECT_EQ(config->FindEndless("Kill_10_Goblins")->EnemyTarget, EnemyTypes::MiniOrc);
    EXPECT_EQ(config->FindEndless("Daily_Perk"), nullptr);
    EXPECT_EQ(config->FindDaily("Daily_Perk")->PerkTarget, Perks::Burn);

    const auto endless = config->BuildEndlessChallenges();
    ASSERT_EQ(endless.size(), 3u);
    EXPECT_EQ(endless[0]->Id(), "Kill_10_Goblins");
    EXPECT_EQ(endless[0]->target, 10);
    // Building entries does not merge repeated ids: the third row keeps its own entry with target
    // 99, although FindEndless returns the definition with 10.
    EXPECT_EQ(endless[2]->target, 99);
    EXPECT_EQ(endless[1]->Progress(), 0);
    EXPECT_FALSE(endless[1]->Claimed);
}

TEST(ChallengeProgress, ProgressStaysWithinZeroAndTheTargetAndAClaimIsNeverUndone) {
    Challenge challenge("Kill_10_Goblins", 10);
    challenge.AddProgress(7);
    EXPECT_FALSE(challenge.IsCompleted());
    // The progress is 7 here, so plain int addition would pass the largest int. The result has to
    // stop at the target of 10.
    challenge.AddProgress(2147483647, true);
    EXPECT_EQ(challenge.Progress(), 10) << "no overflow past the target";
    EXPECT_TRUE(challenge.IsCompleted());
    EXPECT_TRUE(challenge.Claimed);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    // The false passed with it must not clear the earlier claim.
    challenge.AddProgress(-2147483647 - 1, false);
    EXPECT_EQ(challenge.Progress(), 0);
    EXPECT_TRUE(challenge.Claimed);
    challenge.Reset();
    EXPECT_EQ(challenge.Progress(), 0);
    EXPECT_TRUE(Challenge("Free", 0).IsCompleted()) << "a target of 0 is complete from the start";
}

TEST_F(ChallengeTables, MissingKeysGiveEmptyListsAndSayWhich) {
    Put("DailyChallengeConfig", "[]");
    Activate();
    auto config = Object::Create("Challenges")->Add<ChallengeConfig>();
    config->initialize();
    EXPECT_TRUE(config->ChallengeConfigLoaded);
    EXPECT_TRUE(config->ChallengeData.empty());
    EXPECT_TRUE(config->DailyChallengeData.empty());
    const auto errors = Texts(platform::LogLevel::Error);
    // Only one error is expected: the daily key is present with an empty list, which is valid,
    // while the endless key is absent.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ChallengeConfig holds no challenges"), std::string::npos);
}

}  // namespace
}  // namespace game
