// The stored challenge lists: giving them before and after the service's start, advancing them, drawing the day's
// three, and the daily reset that runs once per start-up, on the real embedded backend.

#include <set>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;
using platform::DateTime;
using platform::TimeSpan;

// None of these ids is in the table the fixture defines, so finding them later means the stored
// list was kept and not drawn again. Daily_A appears twice with progress 1 and 2 to show that
// loading keeps duplicates and order, and that a lookup by id answers with the first.
constexpr const char* kStoredDaily =
    R"({"challenges":[{"id":"Daily_A","target":3,"progress":1,"Claimed":false},)"
    R"({"id":"Daily_B","target":5,"progress":0,"Claimed":false},{"id":"Daily_A","target":3,"progress":2,"Claimed":true}]})";

// Tests of the challenge lists under a fixed clock. The daily table gets five ids, enough for a
// draw of three with some left over, and Kill_10 stands in both tables so that one report can
// reach both lists.
class Challenges : public ProfileRules {
protected:
    const DateTime start{2031, 3, 7, 9, 0, 0};

    Challenges() {
        // With no offset, the local and UTC times are equal, so the stored claim texts do not
        // depend on the time zone of the machine.
        platform::Clock::SetUtcOffset(TimeSpan());
        platform::Clock::Set(start);
        for (const char* id : {"Daily_C", "Daily_D", "Daily_E", "Daily_F"})
            Define(challenges->DailyChallengeData, id, 2);
        Define(challenges->ChallengeData, "Kill_10", 10);
        Define(challenges->DailyChallengeData, "Kill_10", 10);
    }
    // The clock is shared by the whole process, so a fixed time left in place would reach the
    // tests that follow.
    ~Challenges() override { platform::Clock::UseSystem(); }

    // Appends without looking for an equal id, which lets a test list the same challenge twice.
    static void Define(std::vector<std::shared_ptr<ChallengeData>>& list, const char* id, int target) {
        auto definition = std::make_shared<ChallengeData>();
        definition->ChallengeID = id;
        definition->target = target;
        list.push_back(definition);
    }

    /// A returning account (last seen at `start`), its stored values put in first, logged in with the endless
    /// list; every later notified change is counted.
    void LogIn(const std::map<std::string, std::string>& stored) {
        // Storing a value makes the account, so even a call with an empty map logs in to an
        // existing one and finds a previous login.
        Store("Coins", "0");
        for (const auto& [key, value] : stored) Store(key, value);
        persistence->SetChallenges({std::make_shared<Challenge>("Kill_10", 10)});
        persistence->SetDailyChallenges({});
        // An answer that does not come within the frame limit leaves the optional empty, which
        // fails this comparison. A failed ASSERT leaves this helper alone; the calling test goes
        // on.
        ASSERT_EQ(InitAndWait(*persistence), PlayerPersistenceInitResult::SUCCESS);
        ASSERT_TRUE(persistence->LastLogin());
        // Counting begins after the login, so changes made by loading are not counted. It hands
        // over empty lists once more, which must not drop the stored entries already loaded.
        CountWrites();
    }

    // Uses the profile's own pattern, so the text matches what the daily step reads and writes.
    static std::string ClaimedAt(DateTime time) { return time.ToString(PM::DeviceDateTimePattern); }

    std::vector<std::string> DailyIds() {
        std::vector<std::string> ids;
        for (const auto& entry : persistence->DailyChallenges().GetAllChallenges()) ids.push_back(entry->id);
        return ids;
    }

    bool IsNewDay() const { return PM::FirstLoginOffTheDay; }
};

// The claim is at 16:00 and the clock is moved to 15:59 the next day, 23 h 59 min later. The login
// at 09:00 is then 30 h 59 min old, so a decision based on it would renew the list and fail here.
TEST_F(Challenges, StoredDailiesWithinADayOfTheClaimStayAndNothingIsWritten) {
    // The claim, not the older login, decides.
    const DateTime claimed = start + TimeSpan::FromHours(7);
    LogIn({{"DailyChallenges", kStoredDaily}, {"LoginRewardClaimedTime", ClaimedAt(claimed)}});
    platform::Clock::Set(claimed + TimeSpan::FromMinutes(24 * 60 - 1));
    persistence->InitializeDailyChallenges();
    EXPECT_EQ(DailyIds(), (std::vector<std::string>{"Daily_A", "Daily_B", "Daily_A"}));
    EXPECT_EQ(persistence->DailyChallenges().GetProgress("Daily_A"), 1);
    // Checks that no key at all was written. It must come before any `writes[...]`, because
    // indexing the map adds an entry of 0 and would change its size.
    EXPECT_EQ(writes.size(), 0u);
    EXPECT_FALSE(IsNewDay());
    EXPECT_EQ(PM::DaysLoggedIn(), 0);
}

// The report raises Daily_B from 0 to 2 and writes the list before the daily step runs. The step
// must then keep this list, progress included, as the clock has not moved since the claim.
TEST_F(Challenges, AReportWrittenBeforeTheDailyStepKeepsTheStoredDailies) {
    LogIn({{"DailyChallenges", kStoredDaily}, {"LoginRewardClaimedTime", ClaimedAt(start)}});
    persistence->ProgressChallenge("Daily_B", 2, true);
    EXPECT_EQ(writes["DailyChallenges"], 1);
    persistence->InitializeDailyChallenges();
    EXPECT_EQ(DailyIds(), (std::vector<std::string>{"Daily_A", "Daily_B", "Daily_A"}));
    EXPECT_EQ(persistence->DailyChallenges().GetProgress("Daily_B"), 2);
    // The base name is spelled out because `Held(WeaponID)` in the nearer fixture hides the
    // version without arguments. That version runs a frame first, so the pending save arrives
    // before the account is read.
    EXPECT_NE(ProfileBackend::Held().at("DailyChallenges").find(R"("id":"Daily_B","target":5,"progress":2)"),
              std::string::npos);
}

// Exactly 24 hours is enough for a new day, whereas one minute less is not. The revives go from
// the stored 0 to the configured 3, the day count rises to 1, the claim time moves to now and the
// challenges are replaced in one write.
TEST_F(Challenges, ADayAfterTheClaimEverythingDailyIsRenewedOnce) {
    LogIn({{"DailyChallenges", kStoredDaily}, {"LoginRewardClaimedTime", ClaimedAt(start)}, {"DailyReviveAds", "0"}});
    const DateTime later = start + TimeSpan::FromHours(24);
    platform::Clock::Set(later);
    persistence->InitializeDailyChallenges();
    EXPECT_TRUE(IsNewDay());
    EXPECT_EQ(persistence->DailyReviveAds().Value(), 3);
    EXPECT_EQ(writes["DailyReviveAds"], 1);
    EXPECT_EQ(persistence->DaysLoggedIn().Value(), 1);
    EXPECT_EQ(persistence->LoginRewardClaimedTime().Value(), ClaimedAt(later));
    EXPECT_EQ(writes["DailyChallenges"], 1);
    EXPECT_EQ(DailyIds().size(), 3u);
    for (const auto& entry : persistence->DailyChallenges().GetAllChallenges()) {
        EXPECT_EQ(entry->progress, 0);
        EXPECT_NE(entry->id, "Daily_A");
    }
    EXPECT_TRUE(Logged(platform::LogLevel::Info, "Resetting daily challenges."));
    EXPECT_NE(ProfileBackend::Held().at("DailyChallenges").find(DailyIds().front()), std::string::npos);
}

// After one hour there is no new day, but an account without a stored list still gets its three,
// so the single write comes from the draw for the missing list.
TEST_F(Challenges, WithoutStoredDailiesOnTheSameDayThreeAreDrawnAndWrittenOnce) {
    LogIn({{"LoginRewardClaimedTime", ClaimedAt(start)}});
    platform::Clock::Set(start + TimeSpan::FromHours(1));
    persistence->InitializeDailyChallenges();
    EXPECT_EQ(writes["DailyChallenges"], 1);
    EXPECT_EQ(DailyIds().size(), 3u);
    EXPECT_EQ(PM::DaysLoggedIn(), 0);
}

// Both reasons for a draw apply: the list is missing and 25 hours have passed. That makes two
// writes, and the list still has three entries because the second draw replaces the first.
TEST_F(Challenges, WithoutStoredDailiesOnANewDayTheyAreDrawnAndWrittenTwice) {
    LogIn({{"LoginRewardClaimedTime", ClaimedAt(start)}});
    platform::Clock::Set(start + TimeSpan::FromHours(25));
    persistence->InitializeDailyChallenges();
    EXPECT_EQ(writes["DailyChallenges"], 2);
    EXPECT_EQ(DailyIds().size(), 3u);
    EXPECT_EQ(PM::DaysLoggedIn(), 1);
}

// The table now has six rows for five ids, so picking three different rows is not enough: both
// Daily_C rows could be taken. The draw is random, hence the 30 rounds.
TEST_F(Challenges, ADrawNeverOffersOneChallengeTwice) {
    Define(challenges->DailyChallengeData, "Daily_C", 2);  // listed twice under one id: still one challenge
    LogIn({{"LoginRewardClaimedTime", ClaimedAt(start)}});
    for (int draw = 0; draw < 30; ++draw) {
        persistence->ForceInitializeDailyChallenges();
        const std::vector<std::string> ids = DailyIds();
        // Must stop the test on a wrong size, because the message below indexes the first three
        // ids.
        ASSERT_EQ(ids.size(), 3u);
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << ids[0] << " " << ids[1] << " " << ids[2];
    }
}

// Joins the fixture with a text parameter, so the same test body runs for each claim time listed
// below.
class ClaimTimes : public Challenges, public ::testing::WithParamInterface<const char*> {};

// With no usable claim, the login at `start` decides. It is 30 hours old, so a new day begins and
// the claim time is replaced by a readable one.
TEST_P(ClaimTimes, AnEmptyOrUnreadableClaimTimeLeavesTheDecisionToThePreviousLogin) {
    LogIn({{"DailyChallenges", kStoredDaily}, {"LoginRewardClaimedTime", GetParam()}});
    platform::Clock::Set(start + TimeSpan::FromHours(30));
    persistence->InitializeDailyChallenges();
    EXPECT_TRUE(IsNewDay());
    EXPECT_EQ(persistence->LoginRewardClaimedTime().Value(), ClaimedAt(start + TimeSpan::FromHours(30)));
}

INSTANTIATE_TEST_SUITE_P(EmptyAndUnreadable, ClaimTimes, ::testing::Values("", "yesterday-ish"));

TEST_F(Challenges, ANewAccountGetsTheDaysChallengesAtOnceButNoDay) {
    // Without them its first levels would count toward no daily challenge.
    persistence->SetChallenges({});
    persistence->SetDailyChallenges({});
    // Logs in directly instead of through `LogIn`, which stores a value first and so would make
    // this a returning account with a previous login.
    ASSERT_EQ(InitAndWait(*persistence), PlayerPersistenceInitResult::SUCCESS);
    ASSERT_FALSE(persistence->LastLogin());
    CountWrites();
    persistence->InitializeDailyChallenges();
    EXPECT_EQ(DailyIds().size(), 3u);
    EXPECT_EQ(writes["DailyChallenges"], 1);
    EXPECT_FALSE(IsNewDay());
    EXPECT_EQ(PM::DaysLoggedIn(), 0);
    // Reports progress on a drawn id straight away and looks for it in the backend, so the new
    // list is shown to be saved and not just held in memory.
    persistence->ProgressChallenge(DailyIds().front(), 1, true);
    EXPECT_NE(ProfileBackend::Held().at("DailyChallenges").find(R"("progress":1)"), std::string::npos);
}

// Shrinking the table keeps its first row, Daily_C. The draw gives that one entry without
// repeating it to fill three places, and an empty table gives an empty list.
TEST_F(Challenges, ADailyTableOfOneEntryGivesThatEntryOnceAndTheForcedDrawWritesNothing) {
    challenges->DailyChallengeData.resize(1);
    CountWrites();
    persistence->ForceInitializeDailyChallenges();
    EXPECT_EQ(DailyIds(), (std::vector<std::string>{"Daily_C"}));
    EXPECT_EQ(writes["DailyChallenges"], 0);
    challenges->DailyChallengeData.clear();
    persistence->ForceInitializeDailyChallenges();
    EXPECT_TRUE(DailyIds().empty());
}

// The lower bound is included and the upper one is not: 2 to 5 yields 2, 3 or 4. An empty range
// from 0 to 0 returns the lower bound for each of the four places.
TEST_F(Challenges, RandomListsStayWithinTheirBounds) {
    for (int value : PlayFabPlayerPersistence::GetListofRandoms(200, 2, 5)) {
        EXPECT_GE(value, 2);
        EXPECT_LT(value, 5);
    }
    EXPECT_EQ(PlayFabPlayerPersistence::GetListofRandoms(4, 0, 0), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(Challenges, ProgressReachesAnIdInBothListsAndNothingElse) {
    CountWrites();
    persistence->SetChallenges({std::make_shared<Challenge>("Kill_10", 10)});
    persistence->DailyChallenges().OverWriteChallenges({std::make_shared<Challenge>("Kill_10", 10)});
    persistence->ProgressChallenge("Kill_10", 4, false);
    persistence->ProgressChallenge("Nobody", 4, true);
    EXPECT_EQ(persistence->Challenges().GetProgress("Kill_10"), 4);
    EXPECT_EQ(persistence->DailyChallenges().GetProgress("Kill_10"), 4);
    // Counting has run since the top of the test, so filling the lists, the Kill_10 report and the
    // one for the unknown id add up to one write per list.
    EXPECT_EQ(writes["Challenges"], 1);
    EXPECT_EQ(writes["DailyChallenges"], 1);
}

TEST_F(Challenges, ListsGivenAfterTheStartKeepTheirStoredProgressAndStillReachTheBackend) {
    LogIn({{"Challenges", R"({"challenges":[{"id":"Kill_10","target":10,"progress":4,"Claimed":true}]})"}});
    // The address is kept to check that a later `SetChallenges` fills the same object. Listeners
    // are attached to that object, so a replacement would leave them behind on the old one.
    PersistentChallenges* registered = &persistence->Challenges();
    // The new Kill_10 comes without progress, but the stored 4 and its claimed mark win. Open_3
    // has nothing stored and starts at 0.
    persistence->SetChallenges({std::make_shared<Challenge>("Kill_10", 10), std::make_shared<Challenge>("Open_3", 3)});
    EXPECT_EQ(&persistence->Challenges(), registered);
    EXPECT_EQ(persistence->Challenges().GetProgress("Kill_10"), 4);
    EXPECT_TRUE(persistence->Challenges().GetChallenge("Kill_10")->Claimed);
    persistence->ProgressChallenge("Open_3", 1, true);
    const std::string held = ProfileBackend::Held().at("Challenges");
    EXPECT_NE(held.find(R"({"id":"Open_3","target":3,"progress":1,"Claimed":false})"), std::string::npos) << held;
    EXPECT_NE(held.find(R"("progress":4)"), std::string::npos) << held;
}

}  // namespace
}  // namespace game::test
