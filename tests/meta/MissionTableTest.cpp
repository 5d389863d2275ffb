// The mission table: reading its split keys, the draw of offers by user-level band, the lookups by title, and
// the stored form of a launched mission.

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "foundation/TuningFixture.h"
#include "meta/missions/MissionConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/scene/Object.h"

// GCC 12 reports a false -Warray-bounds in the inlined copy of a long field name into the written document.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overread"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#include "platform/json/Json.h"
#pragma GCC diagnostic pop

namespace game {
namespace {

using platform::Object;

// Checks the mission table by itself, with no manager. Most tests write rows straight into
// preDefinedMissions and then draw offers or look missions up by title, while the Init tests feed
// it JSON through the tuning keys, which have to be put and activated before Init reads them. The
// last test leaves the table and follows one launched mission into its stored JSON and back. Rows
// built here carry no rewards, since the draws and lookups do not need them.
MissionsConfigData Row(int level, const std::string& title, int cost = 0) {
    MissionsConfigData row;
    row.PlayerLevel = level;
    row.MissionInfo.Title = title;
    row.MissionInfo.MissionID = MissionType::Default;
    row.MissionInfo.MissionMercenaryGoldCost = cost;
    return row;
}

// A set forgets order and repeats, so the random order cannot upset a comparison, but a title
// drawn twice has to be caught by checking the size as well.
std::set<std::string> Titles(const std::vector<MissionsConfigData>& rows) {
    std::set<std::string> titles;
    for (const auto& row : rows) titles.insert(row.MissionInfo.Title);
    return titles;
}

class MissionTable : public test::TuningFixture {
protected:
    platform::Ref<MissionConfig> config = Object::Create("Missions")->Add<MissionConfig>();

    // Searches all lines the fixture has collected since the test began, not only those of the
    // last call.
    bool LoggedPart(const std::string& piece) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const platform::LogLine& line) { return line.text.find(piece) != std::string::npos; });
    }
};

TEST_F(MissionTable, OffersComeFromTheHighestBandNotAboveTheUserLevel) {
    // Four bands, at 1, 5, 10 and 12, with uneven gaps, so a user level can fall between two of
    // them.
    config->preDefinedMissions = std::vector<MissionsConfigData>{
        Row(1, "a1"), Row(1, "a2"), Row(5, "e1"), Row(5, "e2"), Row(10, "j1"), Row(10, "j2"), Row(12, "l1")};
    // Level 7 takes band 5 and 11 takes band 10: the nearest band below, even when a higher one is
    // closer. Level 0 lies under every row and falls back to band 1.
    struct Case {
        int userLevel;
        std::set<std::string> titles;
    } cases[] = {
        {0, {"a1", "a2"}},  {1, {"a1", "a2"}},  {4, {"a1", "a2"}}, {7, {"e1", "e2"}},
        {10, {"j1", "j2"}}, {11, {"j1", "j2"}}, {40, {"l1"}},
    };
    // Ten are asked for and no band has more than two, so each draw returns its whole band and
    // shows that lower bands do not fill the gap.
    for (const Case& c : cases)
        EXPECT_EQ(Titles(config->GetRandomMissionsList(c.userLevel, 10, {})), c.titles) << c.userLevel;
    EXPECT_TRUE(LoggedPart("userLevel 7,missionCount 10 closest 5"));

    config->preDefinedMissions = std::vector<MissionsConfigData>{Row(3, "c1")};
    EXPECT_TRUE(config->GetRandomMissionsList(2, 3, {}).empty()) << "below every row: band 1, which is empty";
    // No table at all, unlike an empty one. The draw still returns an empty list, and logs the
    // reason.
    config->preDefinedMissions.reset();
    EXPECT_TRUE(config->GetRandomMissionsList(5, 3, {}).empty());
    EXPECT_TRUE(LoggedPart("List is Null"));
}

TEST_F(MissionTable, ADrawSkipsExcludedAndRepeatedTitlesAndStopsAtTheCount) {
    config->preDefinedMissions =
        std::vector<MissionsConfigData>{Row(1, "a"), Row(1, "b"), Row(1, "c"), Row(1, "d"), Row(1, "e"), Row(1, "b")};
    // The excluded "d" has level 9 while the table's has level 1, so exclusion goes by title
    // alone. With "a" gone too, exactly b, c and e remain for a count of three.
    const std::vector<MissionsConfigData> exclude = {Row(1, "a"), Row(9, "d")};
    std::set<std::vector<std::string>> orders;
    // Every draw must return the same three titles, so only their order can vary. With six
    // possible orders, 40 draws that all agree would mean that nothing is shuffled.
    for (int draw = 0; draw < 40; ++draw) {
        const auto offers = config->GetRandomMissionsList(1, 3, exclude);
        EXPECT_EQ(Titles(offers), (std::set<std::string>{"b", "c", "e"}));
        EXPECT_EQ(offers.size(), 3u) << "a repeated title is drawn once";
        std::vector<std::string> order;
        for (const auto& row : offers) order.push_back(row.MissionInfo.Title);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 1u) << "offers come in random order";
    EXPECT_EQ(config->GetRandomMissionsList(1, 2, exclude).size(), 2u);
    EXPECT_TRUE(config->GetRandomMissionsList(1, 0, exclude).empty());
    // A negative count is treated like zero.
    EXPECT_TRUE(config->GetRandomMissionsList(1, -1, exclude).empty());
}

TEST_F(MissionTable, LookupsMatchTheExactTitleAndAnUnknownOneChangesNothing) {
    // "Hunt" appears twice, so the lookups also show that the first match wins: index 1 and cost
    // 40, not 99.
    config->preDefinedMissions =
        std::vector<MissionsConfigData>{Row(1, "Scout", 20), Row(1, "Hunt", 40), Row(5, "Hunt", 99)};
    MissionBasicInfo hunt;
    hunt.Title = "Hunt";
    hunt.MissionMercenaryGoldCost = 1234;  // only the title counts
    EXPECT_EQ(config->FindMissionDataIndex(hunt), 1);
    EXPECT_EQ(config->GetMissionGoldCost(hunt), 40);
    EXPECT_EQ(config->GetMissionData(hunt).PlayerLevel, 1);
    MissionBasicInfo other;
    // Differs only in case, which is enough to miss. A miss gives -1, a cost of 0 or a default
    // row, so a caller can tell it by the index or the empty title.
    other.Title = "hunt";
    EXPECT_EQ(config->FindMissionDataIndex(other), -1);
    EXPECT_EQ(config->GetMissionGoldCost(other), 0);
    EXPECT_TRUE(config->GetMissionData(other).MissionInfo.Title.empty());

    // Marks the first match only; the second "Hunt" stays inactive.
    config->UpdateMissionStatus(hunt, true);
    EXPECT_TRUE((*config->preDefinedMissions)[1].MissionInfo.IsActive);
    EXPECT_FALSE((*config->preDefinedMissions)[2].MissionInfo.IsActive);
    // The count below is still 1, so the unknown title neither set a flag nor cleared the one set
    // before.
    config->UpdateMissionStatus(other, true);
    EXPECT_EQ(std::count_if(config->preDefinedMissions->begin(), config->preDefinedMissions->end(),
                            [](const auto& row) { return row.MissionInfo.IsActive; }),
              1);
}

// The continuation keys start at 2. Key 3 is missing here, so reading stops after 2 and the row
// under 4 is not reached.
TEST_F(MissionTable, InitReadsTheKeyAndItsContinuationsUntilTheFirstMissingOne) {
    Put("MissionsDataConfig", R"([{"PlayerLevel": 1, "MissionInfo": {"Title": "Scout", "Duration": 300,
        "IsActive": true}, "BaseSuccessChance": 83, "MissionRewards": {"MissionSuccessRewards": {"GoldAmount": 50}}}])");
    Put("MissionsDataConfig2", R"([{"PlayerLevel": 5, "MissionInfo": {"Title": "Hunt"}}])");
    Put("MissionsDataConfig4", R"([{"PlayerLevel": 10, "MissionInfo": {"Title": "Unread"}}])");
    Activate();
    EXPECT_FALSE(config->IsConfigLoaded());
    config->Init();
    EXPECT_TRUE(config->IsConfigLoaded());
    ASSERT_TRUE(config->preDefinedMissions.has_value());
    EXPECT_EQ(Titles(*config->preDefinedMissions), (std::set<std::string>{"Scout", "Hunt"}));
    const auto& scout = config->preDefinedMissions->at(0);
    EXPECT_FALSE(scout.MissionInfo.IsActive) << "the run-time flag is never read";
    EXPECT_EQ(scout.MissionInfo.Duration, 300.0f);
    EXPECT_EQ(scout.MissionRewards.MissionSuccessRewards->GoldAmount, 50);
    // A reward absent from the JSON stays null instead of becoming an empty one, so code that uses
    // it has to check first.
    EXPECT_EQ(scout.MissionRewards.MissionFailRewards, nullptr);
    // Copying a row copies the pointer, so a change to the reward through either row shows in
    // both.
    MissionsConfigData copy = scout;
    EXPECT_EQ(copy.MissionRewards.MissionSuccessRewards, scout.MissionRewards.MissionSuccessRewards)
        << "rewards are shared by the row and its copies";
}

// After Init the table exists even when there was nothing to read, and the loaded flag is set, so
// that flag does not promise any rows.
TEST_F(MissionTable, AMissingKeyGivesAnEmptyTable) {
    Activate();
    config->Init();
    EXPECT_TRUE(config->IsConfigLoaded());
    ASSERT_TRUE(config->preDefinedMissions.has_value());
    EXPECT_TRUE(config->preDefinedMissions->empty());
}

TEST(MissionRecord, StoresItsTimesInTheInvariantPatternAndLeavesRunTimeFieldsOut) {
    // Fixed because reading an empty start time fills in the current one, which the stored text
    // below must match to the second.
    platform::Clock::Set(platform::DateTime(2026, 12, 18, 14, 5, 9));
    MissionData mission;
    EXPECT_EQ(mission.ActiveHero, CharacterTypes::UNDEFINED);
    mission.MissionBasicInfo.MissionID = MissionType::Trade;
    mission.MissionBasicInfo.Title = "Scout";
    mission.MissionBasicInfo.Duration = 90;
    mission.MissionBasicInfo.IsActive = true;
    mission.NotificationID = "mission_channel0";
    mission.CurrentGemCostToSkip = 7;
    // This read has a side effect: it writes the start time into the mission. It must come before
    // the clock goes back to the system's.
    EXPECT_EQ(mission.MissionStartDateTime(), platform::DateTime(2026, 12, 18, 14, 5, 9));
    EXPECT_EQ(mission.MissionStartTime, "12/18/2026 14:05:09") << "reading an empty start writes now";
    // The start plus the duration of 90 seconds: 14:05:09 becomes 14:06:39.
    mission.SetMissionEndDateTime(platform::DateTime(2026, 12, 18, 14, 6, 39));
    // This test has no fixture, so it gives the clock back itself; otherwise later tests would run
    // at the fixed time.
    platform::Clock::UseSystem();

    MissionCollection collection;
    EXPECT_FALSE(collection.MissionData.has_value());
    collection.MissionData.emplace().push_back(std::make_shared<MissionData>(mission));
    const std::string stored = platform::json::ToStored(MissionsContainer(collection));
    // The comparison is exact, so the order of the fields counts too. The basic info's IsActive,
    // the notification id and the skip price were all set above and are absent here; the IsActive
    // that does appear is the record's own. Enums are stored as numbers: Trade as 5, UNDEFINED as
    // 30.
    EXPECT_EQ(stored,
              R"({"MissionCollection":{"MissionData":[{"MissionBasicInfo":{"MissionID":5,"MissionMercenaryGoldCost":0,)"
              R"("Title":"Scout","Duration":90},"SuccessChanceWithModifier":0,"IsActive":false,"ActiveHero":30,)"
              R"("IsClaimed":false,"MissionStartTime":"12/18/2026 14:05:09","MissionEndTime":"12/18/2026 14:06:39",)"
              R"("IsSuccess":false}]}})");
    const auto back = platform::json::FromStored<MissionsContainer>(stored);
    const auto& read = back.MissionCollection.MissionData->at(0);
    EXPECT_EQ(read->MissionEndDateTime(), platform::DateTime(2026, 12, 18, 14, 6, 39));
    // Set to true before storing, but back at its default, since the stored text never held it.
    EXPECT_FALSE(read->MissionBasicInfo.IsActive);
    EXPECT_TRUE(read->NotificationID.empty());
}

}  // namespace
}  // namespace game
