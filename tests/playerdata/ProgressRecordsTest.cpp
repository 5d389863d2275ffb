// The stored records of run and meta progress: saved run, best runs, daily levels, challenges, events, purchase
// log, missions, login rewards, user levels and live-ops messages.

#include <gtest/gtest.h>

#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/core/Log.h"
#include "platform/services/AnalyticsLog.h"
#include "playerdata/PersistentArenaProgress.h"
#include "playerdata/PersistentBestRuns.h"
#include "playerdata/PersistentChallenges.h"
#include "playerdata/PersistentDailyLevels.h"
#include "playerdata/PersistentEventProgress.h"
#include "playerdata/PersistentEvents.h"
#include "playerdata/PersistentLiveOps.h"
#include "playerdata/PersistentLoginRewardTracking.h"
#include "playerdata/PersistentMissions.h"
#include "playerdata/PersistentStoreLog.h"
#include "playerdata/PersistentUserLevelTracking.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "support/Frames.h"

namespace game {
namespace {

/// Counts the writes of one record.
template <class Record>
int& CountWrites(Record& record, int& counter) {
    // The counter is held by reference and must outlive the last change of the record. Only
    // changes made after this call are counted, so tests can prepare data first and attach
    // afterwards.
    record.OnChange.Add([&counter](std::string) { ++counter; });
    return counter;
}

// The fixture listens to the log and to analytics while each test drives records it builds itself,
// so refused calls can be recognised by their message and claims by their event. A fresh shared
// persistence is installed for code that reaches it through ProfileManager.
class ProgressRecords : public platform::test::EngineTest {
protected:
    std::vector<platform::LogLine> logs;
    std::vector<std::string> events;  // Firebase event names sent
    // The listeners are declared after the vectors they fill, since members are initialised in
    // declaration order. They are also in place before the constructor body runs, so messages from
    // building the persistence are caught too.
    int listener = platform::Log::AddListener([this](const platform::LogLine& line) { logs.push_back(line); });
    int analytics =
        platform::services::AnalyticsLog::AddListener([this](const platform::services::AnalyticsLine& line) {
            // Lines for other services are dropped, so the expected lists count Firebase events
            // only.
            if (line.service == "firebase") events.push_back(line.name);
        });
    ProgressRecords() { ProfileManager::PlayerPersistence = std::make_shared<PlayFabPlayerPersistence>(); }
    ~ProgressRecords() override {
        // The persistence goes first, while the listeners still work. Both listeners capture this
        // object and must be removed before its vectors are destroyed.
        ProfileManager::PlayerPersistence.reset();
        platform::services::AnalyticsLog::RemoveListener(analytics);
        platform::Log::RemoveListener(listener);
    }
    // Searches everything logged since the test began, so a hit shows that a message appeared but
    // not which call caused it.
    bool Logged(const std::string& text) const {
        for (const auto& line : logs)
            if (line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(ProgressRecords, TheSavedRunHoldsOneEntryPerPerkTierAndWritesOnlyAtItsSavePoints) {
    PersistentArenaProgress saved("SavedArenaProgress");
    int writes = 0;
    CountWrites(saved, writes);
    EXPECT_FALSE(saved.PerkListGetPerks()) << "absent until the first perk";
    // Setters and added loot or materials change the run in memory only. They reach storage with
    // the next perk change or SaveAll.
    saved.SetSavedArenaNumber(3);
    saved.SetSavedHealth(40.5f);
    saved.PlayerLootAddItem(std::make_shared<PlayerItem>());
    saved.PlayerUpgradeAddMats({WeaponID::ArmorUpgrade, 2});
    // Materials are merged by id: 2 + 5 gives one ArmorUpgrade entry of 7, and WeaponUpgrade makes
    // the second entry.
    saved.PlayerUpgradeAddMats({WeaponID::ArmorUpgrade, 5});
    saved.PlayerUpgradeAddMats({WeaponID::WeaponUpgrade, 1});
    EXPECT_EQ(writes, 0);
    ASSERT_EQ(saved.PlayerUpgradeGetMats()->size(), 2u);
    EXPECT_EQ(saved.PlayerUpgradeGetMats()->front()->count, 7);

    // A perk's tier is stored as that many copies. Adding a perk first removes its old copies and
    // then appends the new ones: Burn, Burn becomes Burn, Burn, Ice, and raising Burn to 3 gives
    // Ice, Burn, Burn, Burn. The order therefore follows the latest change of each perk.
    saved.PerkListAddPerk(Perks::Burn, 2);
    saved.PerkListAddPerk(Perks::Ice, 1);
    saved.PerkListAddPerk(Perks::Burn, 3);
    EXPECT_EQ(*saved.PerkListGetPerks(), (std::vector{Perks::Ice, Perks::Burn, Perks::Burn, Perks::Burn}));
    // Tier 0 removes the perk's copies and appends none. It still writes, which makes four writes
    // for four perk calls.
    saved.PerkListAddPerk(Perks::Ice, 0);
    EXPECT_EQ(*saved.PerkListGetPerks(), (std::vector{Perks::Burn, Perks::Burn, Perks::Burn}));
    EXPECT_EQ(writes, 4);
    saved.SaveAll();
    EXPECT_EQ(writes, 5);
    EXPECT_NE(saved.JsonValue()->find(R"("arenaNumber":3)"), std::string::npos);
}

TEST_F(ProgressRecords, BestRunsOnlyGrowAndAlwaysSave) {
    PersistentBestRuns best("SavedBestRuns");
    int writes = 0;
    CountWrites(best, writes);
    std::vector<Perks> perks{Perks::Heal};
    best.PlayerSaveBestRun(2, 6, perks);
    perks.push_back(Perks::Ice);
    // A lower result leaves the best at 6 but still writes. The later 8 raises the number, yet the
    // perks of the first recorded run are kept, so perksUsed need not belong to the best run.
    best.PlayerSaveBestRun(2, 4, {Perks::Turret});
    EXPECT_EQ(best.FindLevelProgress(2), 6);
    best.PlayerSaveBestRun(2, 8, {Perks::Turret});
    EXPECT_EQ(best.FindLevelProgress(2), 8);
    EXPECT_EQ(*best.Value().BestRun.levelRuns->front()->perksUsed, std::vector{Perks::Heal}) << "the first run's copy";
    EXPECT_EQ(writes, 3);

    // A claim needs an existing run: without one there is no entry, no event and no write, even
    // though saving is asked for.
    best.SaveClaimedReward(5, 3, true);  // no record of level 5
    EXPECT_FALSE(best.CheckClaimedRewardsList(5, 3));
    // The last argument decides whether the claim is stored, not whether it is recorded. This call
    // adds an entry and sends an event without a write; the next does the same and writes, taking
    // the count from 3 to 4. A repeated claim is not filtered out, hence two entries.
    best.SaveClaimedReward(2, 3, false);
    best.SaveClaimedReward(2, 3, true);
    EXPECT_TRUE(best.CheckClaimedRewardsList(2, 3));
    EXPECT_FALSE(best.CheckClaimedRewardsList(2, 4));
    EXPECT_EQ(best.Value().BestRun.levelRuns->front()->ClaimedrewardsList->size(), 2u);
    EXPECT_EQ(writes, 4);
    EXPECT_EQ(events, (std::vector<std::string>(2, "ClaimProgressStoryReward"))) << "one per claim recorded";
    // Progress and claims are cleared together in one write, while the level's run can still be
    // looked up and reads 0.
    best.ResetRewards();
    EXPECT_EQ(best.FindLevelProgress(2), 0);
    EXPECT_FALSE(best.CheckClaimedRewardsList(2, 3));
    EXPECT_EQ(writes, 5);
}

TEST_F(ProgressRecords, DailyLevelsKeepOneRunPerLevelAndTheirRewardGroups) {
    PersistentDailyLevels daily("SavedDailyLevels");
    int writes = 0;
    CountWrites(daily, writes);
    // With no reward groups stored, the lookup logs a message and gives back nothing, so callers
    // have to check the result.
    EXPECT_FALSE(daily.GetDailyReward(1));
    EXPECT_TRUE(Logged("Daily rewards list is empty, cannot get a reward"));
    daily.CompleteDailyLevel(1);
    daily.ClaimReward(1);
    daily.ClaimReward(7);  // no run: nothing
    // Completing a level again adds no second run and keeps its claim, but it writes again. The
    // three writes are two completions and one claim; level 7 adds none.
    daily.CompleteDailyLevel(1);
    EXPECT_EQ(daily.AmountOfCompletedLevels(), 1);
    EXPECT_TRUE(daily.HasClaimedReward(1));
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(events, std::vector<std::string>{"ClaimDailyDungeonEndReward"});

    auto group = std::make_shared<DailyRewardGroup>();
    group->LevelReceivedAt = 2;
    group->Rewards.GemAmount = 9;
    daily.SetDailyRewards({group});
    // The argument may be the very list that is being replaced. Emptying the stored list before
    // reading the argument would lose the group, so the size must still be 1.
    daily.SetDailyRewards(*daily.Value().DailyRuns.dailyRewards);  // handed its own list
    EXPECT_EQ(daily.Value().DailyRuns.dailyRewards->size(), 1u);
    // Groups are found by LevelReceivedAt, not by position: the only group answers for level 2,
    // and level 3 finds nothing.
    EXPECT_EQ(daily.GetDailyReward(2)->GemAmount, 9);
    EXPECT_FALSE(daily.GetDailyReward(3));
    // Only the runs are cleared. This is the sixth write, after three for the runs and two for
    // setting the groups.
    daily.Reset();
    EXPECT_EQ(daily.AmountOfCompletedLevels(), 0);
    EXPECT_EQ(daily.GetDailyReward(2)->GemAmount, 9) << "a reset keeps the reward groups";
    EXPECT_EQ(writes, 6);
}

TEST_F(ProgressRecords, AChallengeRecordFoldsStoredProgressIntoTheConfiguredList) {
    PersistentChallenges challenges("Challenges", {std::make_shared<Challenge>("Kill_10_Goblins", 5),
                                                   std::make_shared<Challenge>("Kill_10_Spiders", 10)});
    // Keeping the pointer lets the test show that loading updates the configured entry in place,
    // so holders of a challenge see the stored progress.
    auto goblins = challenges.GetChallenge("Kill_10_Goblins");
    // The configured list decides which challenges exist and what their targets are; stored text
    // supplies only progress and claims. Stored progress 7 is cut to the target 5, the stored
    // target 10 is ignored, and the unknown id is dropped. The spiders, missing from the text,
    // keep 0.
    challenges.Set(R"({"challenges":[{"id":"Kill_10_Goblins","target":10,"progress":7,"Claimed":true},)"
                   R"({"id":"Retired","target":1,"progress":1,"Claimed":false}]})");
    EXPECT_EQ(challenges.GetChallenge("Kill_10_Goblins"), goblins) << "the configured entries themselves";
    EXPECT_EQ(goblins->progress, 5) << "held within the configured target";
    EXPECT_EQ(goblins->target, 5);
    EXPECT_TRUE(goblins->Claimed);
    EXPECT_FALSE(challenges.GetChallenge("Retired"));
    EXPECT_TRUE(challenges.ChallengeComplete("Kill_10_Goblins"));
    EXPECT_FALSE(challenges.ChallengeComplete("Retired"));
    EXPECT_EQ(challenges.ToJson(challenges.Value()),
              R"({"challenges":[{"id":"Kill_10_Goblins","target":5,"progress":5,"Claimed":true},)"
              R"({"id":"Kill_10_Spiders","target":10,"progress":0,"Claimed":false}]})");

    // Progress is also bounded below: 5 - 9 stops at 0 instead of going negative.
    challenges.ProgressChallenge("Kill_10_Goblins", -9, false);
    EXPECT_EQ(goblins->progress, 0);
    // This route takes the entries from the text instead of folding them into configured ones, so
    // 9 stays above its target of 3.
    challenges.SetChallengesFromJson(R"({"challenges":[{"id":"Daily","target":3,"progress":9,"Claimed":false}]})");
    EXPECT_EQ(challenges.GetProgress("Daily"), 9) << "taken as stored";
}

TEST_F(ProgressRecords, ChallengeProgressReachesEachListThatHoldsTheId) {
    PlayFabPlayerPersistence persistence;
    persistence.SetChallenges({std::make_shared<Challenge>("Endless", 10)});
    persistence.SetDailyChallenges({std::make_shared<Challenge>("Daily", 3)});
    // Counting begins after both lists are filled, which leaves only the progress calls in the
    // totals.
    int endlessWrites = 0, dailyWrites = 0;
    CountWrites(persistence.Challenges(), endlessWrites);
    CountWrites(persistence.DailyChallenges(), dailyWrites);
    // The call is passed to both records without looking up the id first. The list that lacks it
    // still writes, and its progress for that id reads 0.
    persistence.ProgressChallenge("Daily", 2, true);
    EXPECT_EQ(persistence.DailyChallenges().GetProgress("Daily"), 2);
    EXPECT_EQ(persistence.Challenges().GetProgress("Daily"), 0);
    EXPECT_EQ(endlessWrites, 1);
    EXPECT_EQ(dailyWrites, 1);
    // With false the progress changes in memory only, so the earlier write count of 1 stands.
    persistence.ProgressChallenge("Endless", 4, false);
    EXPECT_EQ(persistence.Challenges().GetProgress("Endless"), 4);
    EXPECT_EQ(endlessWrites, 1);
}

TEST_F(ProgressRecords, EventsAndTheirProgress) {
    // This local record hides the fixture's list of sent event names for the rest of the test.
    PersistentEvents events("Events");
    int eventWrites = 0;
    CountWrites(events, eventWrites);
    events.CompleteEvent(EventId::Event_Two);
    // Completing the same event twice keeps one entry but writes both times.
    events.CompleteEvent(EventId::Event_Two);
    EXPECT_EQ(events.CompletedEvents(), std::vector{EventId::Event_Two});
    EXPECT_EQ(eventWrites, 2);

    PersistentEventProgress progress("SavedEventProgress");
    int writes = 0;
    CountWrites(progress, writes);
    progress.SaveClaimedReward(4, 2, true);  // no run: nothing
    EXPECT_EQ(writes, 0);
    // Unlike a claim, buying an item creates the event's run when there is none. That run starts
    // with progress 0, as the check below shows.
    progress.SaveBoughtShopItem(4, 11, true);
    EXPECT_TRUE(progress.CheckBoughtShopItem(4, 11));
    EXPECT_EQ(progress.FindEventProgress(4), 0);
    progress.SaveEventRun(4, 6);
    // The lower result does not replace 6, but it still writes. With the purchase, the first run,
    // the claim and the reset this makes five writes.
    progress.SaveEventRun(4, 2);
    EXPECT_EQ(progress.FindEventProgress(4), 6);
    progress.SaveClaimedReward(4, 3, true);
    EXPECT_TRUE(progress.CheckClaimedRewardsList(4, 3));
    progress.ResetRewards();
    EXPECT_FALSE(progress.CheckClaimedRewardsList(4, 3));
    EXPECT_TRUE(progress.CheckBoughtShopItem(4, 11)) << "bought items stay";
    EXPECT_EQ(writes, 5);
    progress.Reset();
    EXPECT_EQ(progress.AmountOfSavedMessages(), 0);
}

TEST_F(ProgressRecords, ThePurchaseLogFindsTheNewestFreeClaimOfAChest) {
    PersistentStoreLog log("StoreLog");
    // Filling the list directly gives the entries fixed times, which makes the expected answer
    // exact.
    auto& entries = log.Value().storePurchaseLogs;
    entries.push_back({"Basic", "12/18/2026 10:00:00", true, PurchaseType::Chest, false});
    entries.push_back({"Basic", "12/18/2026 11:00:00", true, PurchaseType::Chest, false});
    entries.push_back({"Basic", "12/18/2026 12:00:00", false, PurchaseType::Chest, false});
    // The 12:00 entry is the newest but was not free, so the 11:00 one counts. A chest without a
    // free claim gives the minimum date, which lies before any real claim.
    EXPECT_EQ(log.GetChestTimestamp("Basic"), platform::DateTime(2026, 12, 18, 11, 0, 0));
    EXPECT_EQ(log.GetChestTimestamp("Great"), platform::DateTime::MinValue());
    // Chest entries do not count as IAP, whether free or not; the gems purchase added below does.
    EXPECT_FALSE(log.HasPurchasedIAP());
    int writes = 0;
    CountWrites(log, writes);
    PurchasableItem gems;
    gems.type = PurchaseType::Gems;
    gems.name = "GemPack";
    log.AddPurchaseLog(gems, false);
    EXPECT_TRUE(log.HasPurchasedIAP());
    EXPECT_TRUE(log.HasPurchased("GemPack"));
    EXPECT_EQ(writes, 1);
}

TEST_F(ProgressRecords, MissionsLoginRewardsAndLiveOps) {
    PersistentMissions missions("ActiveMissions");
    int missionWrites = 0;
    CountWrites(missions, missionWrites);
    EXPECT_EQ(missions.GetAllSavedMissionData(), nullptr);
    EXPECT_TRUE(Logged("No Saved Missions Available"));
    // An absent list is refused with a message and without a write, so it cannot wipe stored
    // missions.
    missions.UpdateMissionData(std::nullopt);
    EXPECT_TRUE(Logged("Null list Returning"));
    EXPECT_EQ(missionWrites, 0);
    missions.UpdateMissionData(PersistentMissions::MissionList{std::make_shared<MissionData>()});
    // As with the daily rewards, the new list may be the stored one itself, and its mission must
    // survive the replacement.
    missions.UpdateMissionData(*missions.GetAllSavedMissionData());  // handed its own list
    EXPECT_EQ(missions.GetAllSavedMissionData()->size(), 1u);
    EXPECT_EQ(missionWrites, 2);

    PersistentLoginRewardTracking login("LoginRewardsTracker");
    int loginWrites = 0;
    CountWrites(login, loginWrites);
    EXPECT_EQ(login.GetLastClaimedLoginReward(), 0);
    login.PlayerClaimLoginReward(3, true);
    // The repeat of reward 3 is refused with a message and neither added nor written. Reward 1 is
    // then added in memory only, because of its false, so there are two entries and one write. The
    // last claimed reward stays 3 although 1 came later.
    login.PlayerClaimLoginReward(3, true);
    login.PlayerClaimLoginReward(1, false);
    EXPECT_TRUE(Logged("trying to claim oldreward"));
    EXPECT_EQ(login.GetList()->size(), 2u);
    EXPECT_EQ(login.GetLastClaimedLoginReward(), 3);
    EXPECT_EQ(loginWrites, 1);

    PersistentLiveOps liveOps("SavedLiveOps");
    EXPECT_EQ(liveOps.AmountOfSavedMessages(), 0);
    // Claiming a message that was never marked as seen creates its entry and marks it both seen
    // and claimed. Seeing one, as with 9, does not claim it.
    liveOps.MessageRewardClaimed(8);
    EXPECT_TRUE(liveOps.IsMessageSeen(8));
    EXPECT_TRUE(liveOps.IsMessageClaimed(8));
    liveOps.SaveMessageSeen(9);
    EXPECT_FALSE(liveOps.IsMessageClaimed(9));
    EXPECT_EQ(liveOps.AmountOfSavedMessages(), 2);
}

TEST_F(ProgressRecords, UserLevelsAreClaimedOnceByTheLevelTheirExperienceReaches) {
    // The tracker is not handed this table, so the table has to exist before levels are claimed.
    auto table = platform::Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
    for (auto [level, exp] : {std::pair{1, 0}, {2, 100}, {3, 300}}) {
        auto row = std::make_shared<UserExpData>();
        row->Level = level;
        row->ExpRequired = exp;
        table->UserExpDataList.push_back(row);
    }
    // A level is reached at exactly its required experience: 299 is still level 2 because level 3
    // needs 300. Below the first row the result is 0, and beyond the last row it stays at the
    // highest level.
    EXPECT_EQ(table->GetLevelfromExp(-1), 0);
    EXPECT_EQ(table->GetLevelfromExp(299), 2);
    EXPECT_EQ(table->GetLevelfromExp(5000), 3);

    PersistentInt userExp("UserExp", 150);
    PersistentUserLevelTracking levels("UserLevel", userExp);
    int writes = 0;
    CountWrites(levels, writes);
    EXPECT_EQ(levels.GetLastClaimedLevel(), 0);
    // Without an amount the tracker uses the linked experience, 150, which reaches level 2 and is
    // recorded and written. The amount 120 also gives level 2, so it is refused as already
    // claimed. 300 gives level 3, recorded without a write because of the false, which leaves two
    // entries and one write.
    levels.PlayerSaveNewLevel(true);
    levels.PlayerSaveNewLevel(120, true);
    levels.PlayerSaveNewLevel(300, false);
    EXPECT_TRUE(Logged("trying to claim oldreward"));
    EXPECT_EQ(levels.GetLastClaimedLevel(), 3);
    EXPECT_EQ(levels.Value().LevelUprewardsList->size(), 2u);
    EXPECT_EQ(writes, 1);
}

}  // namespace
}  // namespace game
