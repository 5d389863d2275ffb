// The event, milestone, login and message tables: each read once the profile is loaded, a missing key giving an
// empty table; and which level an event plays.

#include <gtest/gtest.h>

#include "foundation/TuningFixture.h"
#include "meta/events/EventsConfig.h"
#include "meta/liveops/LiveOpsConfig.h"
#include "meta/loginrewards/LoginRewardConfig.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileManager.h"

namespace game {
namespace {

using platform::Object;

// Checks that the event, milestone, login and message tables are filled only after the profile
// flag turns true, and what they answer before and after that. A test puts the tuning in place,
// activates it and adds the four config components, which then load over several frames. The flag
// is static, so the fixture sets it to false on the way in and on the way out; otherwise one
// test's loaded profile would reach the next. For events, the tests also follow the lookup from an
// id to its level.
class EventTables : public test::TuningFixture {
protected:
    EventTables() { ProfileManager::loadingPlayerProfile = false; }
    ~EventTables() override { ProfileManager::loadingPlayerProfile = false; }

    // Looks for the text anywhere in a captured line, so a prefix or suffix around the message
    // does not matter.
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(EventTables, EachTableWaitsForTheProfileAndAnEventPlaysTheLevelOfTheFirstWithItsId) {
    // Two events share the id 0, with levels 101 and 103, so the lookup has to show which one
    // wins. The event with id 4 has no level at all, which is a different case from an id that is
    // not in the table.
    Put("EventsConfig", R"([
        {"ID": 0, "goldPerTokenConversion": 5, "levelConfig": {"LevelNumber": 101, "LevelStagesData": {"1": {"SceneName": "Rift"}}},
         "arenaMilestones": [{"ArenaReceivedAt": 1, "Rewards": {"EventTokensAmount": 20}}],
         "shopRewards": [{"ID": 3, "tokensCost": 40, "repeatablePurchase": false, "Rewards": {"GemAmount": 30}}]},
        {"ID": 2, "levelConfig": {"LevelNumber": 102}},
        {"ID": 0, "levelConfig": {"LevelNumber": 103}},
        {"ID": 4}
    ])");
    // The arena a milestone is reached at and the number shown for it are separate: this one is
    // reached at 0 but shows 5.
    Put("LevelRewardsConfig",
        R"([{"LevelNumber": 1, "ArenaMilestones": [{"ArenaReceivedAt": 0, "ArenaReceivedAtVisual": 5}]}])");
    Put("LoginRewardConfig", R"([{"DayOfLogin": 0, "Rewards": {"GoldAmount": 250}}])");
    // The first message has a null reward and the second a real one, to show that null is read as
    // no reward instead of an empty one.
    Put("LiveOpsConfig", R"([{"ID": 7, "startDate": "1/1/2001 0:0", "endDate": "31/12/9999 23:59", "rewards": null},
                              {"ID": 8, "startDate": "1/1/2001 0:0", "endDate": "31/12/9999 23:59", "rewards": {"GemAmount": 3}}])");
    Activate();
    auto events = Object::Create("EventsConfig")->Add<EventsConfig>();
    auto milestones = Object::Create("LevelRewardsConfig")->Add<LevelRewardsConfig>();
    auto days = Object::Create("LoginRewardConfig")->Add<LoginRewardConfig>();
    auto mail = Object::Create("LiveOpsConfig")->Add<LiveOpsConfig>();

    // Asked before the table is read, the lookup gives null and logs a line instead of failing.
    EXPECT_EQ(events->GetEventLevelData(0), nullptr);
    EXPECT_TRUE(Logged("Events Config Not Loaded, Returning Dummy Data"));
    // Sixty frames with the flag still false show that passing time alone does not start the read.
    platform::test::Frame(60);
    EXPECT_FALSE(events->EventsConfigLoaded) << "waits for the profile";
    EXPECT_FALSE(mail->LiveOpsConfigLoaded);
    ProfileManager::loadingPlayerProfile = true;
    // The four tables load independently and may finish in different frames, so the checks wait
    // for all of them.
    FramesUntil([&] {
        return events->EventsConfigLoaded && milestones->LevelRewardsConfigLoaded && days->LoginRewardeConfigLoaded &&
               mail->LiveOpsConfigLoaded;
    });

    ASSERT_EQ(events->events.size(), 4u);
    EXPECT_EQ(events->events[0].shopRewards.at(0).ID, 3);
    EXPECT_EQ(events->events[0].arenaMilestones.at(0).Rewards.EventTokensAmount, 20);
    ASSERT_NE(events->GetEventLevelData(0), nullptr);
    EXPECT_EQ(events->GetEventLevelData(0)->LevelNumber, 101) << "the first event with the id";
    // Stage keys are strings in the JSON but are looked up by number: the key "1" answers
    // Stage(1).
    EXPECT_EQ(events->GetEventLevelData(0)->Stage(1)->SceneName, "Rift");
    EXPECT_EQ(events->GetEventLevelData(2)->LevelNumber, 102);
    EXPECT_EQ(events->GetEventLevelData(4), nullptr) << "an event without a level";
    EXPECT_EQ(events->GetEventLevelData(9), nullptr) << "no such event";

    // The milestone's two numbers differ, so a result of 5 shows that the visual one was used.
    EXPECT_EQ(milestones->FindLevel(1)->ArenaMilestones.at(0).ShownNumber(), 5);
    EXPECT_EQ(days->FindDay(0)->Rewards.GoldAmount, 250);
    EXPECT_EQ(days->FindDay(0)->Rewards.ChestToTrigger, ChestTypes::none);
    ASSERT_EQ(mail->messages.size(), 2u);
    EXPECT_FALSE(mail->messages[0].rewards);
    EXPECT_EQ(mail->messages[1].rewards->GemAmount, 3);
}

TEST_F(EventTables, MissingKeysGiveEmptyTables) {
    Activate();
    // The flag is already true when the components are created, so this also covers tables that
    // have nothing to wait for.
    ProfileManager::loadingPlayerProfile = true;
    auto events = Object::Create("EventsConfig")->Add<EventsConfig>();
    auto milestones = Object::Create("LevelRewardsConfig")->Add<LevelRewardsConfig>();
    auto days = Object::Create("LoginRewardConfig")->Add<LoginRewardConfig>();
    auto mail = Object::Create("LiveOpsConfig")->Add<LiveOpsConfig>();
    FramesUntil([&] {
        return events->EventsConfigLoaded && milestones->LevelRewardsConfigLoaded && days->LoginRewardeConfigLoaded &&
               mail->LiveOpsConfigLoaded;
    });
    // A missing key still sets the loaded flag, which is what ends the wait above; the table is
    // simply empty and its lookups find nothing.
    EXPECT_TRUE(events->events.empty());
    EXPECT_EQ(events->GetEventLevelData(0), nullptr);
    EXPECT_TRUE(milestones->LevelRewardData.empty());
    EXPECT_TRUE(days->LoginRewardConfigList.empty());
    EXPECT_EQ(mail->UnreadCount(platform::DateTime(2031, 1, 1)), 0);
}

}  // namespace
}  // namespace game
