// Story milestones: the order of a level's rows, when each is reached, and the number a row shows.

#include <gtest/gtest.h>

#include "meta/milestones/LevelRewardsConfig.h"
#include "platform/scene/Object.h"
#include "support/Frames.h"

namespace game {
namespace {

using Group = LevelRewardsConfig::RewardGroup;

class Milestones : public platform::test::EngineTest {};

TEST_F(Milestones, RegularRowsComeFirstThenTheLastBossRowAndEachIsReachedByItsOwnCount) {
    auto config = platform::Object::Create("LevelRewardsConfig")->Add<LevelRewardsConfig>();
    Group boss{0, 0, {}}, stale{0, 0, {}}, three{3, 0, {}}, six{6, 0, {}};
    stale.Rewards.GoldAmount = 1;
    boss.Rewards.GoldAmount = 2;
    config->LevelRewardData = {{4, {stale, three, boss, six}}, {4, {three}}};

    const auto rows = config->OrderedMilestones(4);
    ASSERT_EQ(rows.size(), 3u) << "only the first row of the level; one boss row";
    EXPECT_EQ(rows[0].ArenaReceivedAt, 3);
    EXPECT_EQ(rows[1].ArenaReceivedAt, 6);
    EXPECT_EQ(rows[2].Rewards.GoldAmount, 2) << "the last boss milestone";
    EXPECT_TRUE(config->OrderedMilestones(5).empty());

    // A level of 10 arenas with a best run of 7.
    EXPECT_TRUE(three.IsReached(7, 10));
    EXPECT_TRUE(six.IsReached(7, 10));
    EXPECT_FALSE(boss.IsReached(7, 10));
    EXPECT_TRUE(boss.IsReached(10, 10));
    EXPECT_FALSE(six.IsReached(5, 10));
}

TEST(MilestoneRow, ShowsItsVisualNumberButIsReachedByItsCount) {
    const Group shown{4, 5, {}}, plain{4, 0, {}};
    EXPECT_EQ(shown.ShownNumber(), 5);
    EXPECT_EQ(plain.ShownNumber(), 4);
    EXPECT_TRUE(shown.IsReached(4, 10));
    EXPECT_FALSE(shown.IsReached(3, 10));
}

}  // namespace
}  // namespace game
