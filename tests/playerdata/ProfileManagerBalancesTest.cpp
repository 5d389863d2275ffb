// The balance mirrors and the stored counters moving together, the late half of animated grants, what writes and
// which events are raised.

#include <gtest/gtest.h>

#include "levelruns/GameManager.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;

class Balances : public ProfileRules {
protected:
    // Counting starts here, after the base class has made `persistence`, so no test of this class
    // has to switch it on. It also means that both challenge lists are handed over empty before a
    // test body runs.
    Balances() {
        CountWrites();
        CountEvents();
    }
};

// One row per balance. The first three functions are static members of the profile, so plain
// function pointers hold them, while `stored` is a member pointer that needs the persistence
// object to be called.
struct AnimatedBalance {
    const char* key;
    void (*add)(int, bool);
    void (*late)(int);
    int (*shown)();
    PersistentInt& (IPlayerPersistence::*stored)();
};

// The animated grant of 100 changes the stored counter and writes at once while the shown value
// stays 0. The late half then moves the shown value to 100 and leaves the store alone. A plain
// grant of 5 moves both to 105.
TEST_F(Balances, AnAnimatedGrantIsStoredAtOnceAndShownOnlyByItsLateHalf) {
    const AnimatedBalance balances[] = {
        {"Coins", &PM::AddCoins, &PM::AddLateCoins, &PM::m_Coins, &IPlayerPersistence::Coins},
        {"Gems", &PM::AddGems, &PM::AddLateGems, &PM::m_Gems, &IPlayerPersistence::Gems},
        {"Energy", &PM::AddEnergy, &PM::AddLateEnergy, &PM::m_Energy, &IPlayerPersistence::Energy},
    };
    int raised = 0;
    for (const auto& balance : balances) {
        balance.add(100, true);
        EXPECT_EQ(balance.shown(), 0) << balance.key;
        // The shared pointer is dereferenced first because it has no `->*` operator, and the outer
        // parentheses are needed because a call binds tighter than `.*`.
        EXPECT_EQ(((*persistence).*balance.stored)().Value(), 100) << balance.key;
        EXPECT_EQ(writes[balance.key], 1) << balance.key;
        balance.late(100);
        EXPECT_EQ(balance.shown(), 100) << balance.key;
        balance.add(5, false);
        EXPECT_EQ(balance.shown(), 105) << balance.key;
        EXPECT_EQ(((*persistence).*balance.stored)().Value(), 105) << balance.key;
        // Two writes after three calls: one from the animated grant and one from the plain grant.
        // A third would mean that the late half had written as well.
        EXPECT_EQ(writes[balance.key], 2) << balance.key;
        // The animated grant, its late half and the plain grant raise the event once each, so the
        // three balances together reach 9.
        raised += 3;
    }
    EXPECT_EQ(events["OnCurrencyUpdate"], raised);
}

// The stored value does not change, so no write is notified, yet the event is still raised.
// `Logged` returns a count, so one or more matching warnings pass.
TEST_F(Balances, AZeroGrantRaisesTheEventAndWarnsButWritesNothing) {
    PM::AddCoins(0, false);
    EXPECT_EQ(events["OnCurrencyUpdate"], 1);
    EXPECT_EQ(writes["Coins"], 0);
    EXPECT_TRUE(Logged(platform::LogLevel::Warning, "pointless"));
}

// 200 granted and 50 removed leave 150 in both the mirror and the store, but the write count stays
// at 1 because the removal asked for no save. The unsaved 50 is not lost: the next notified change
// carries the whole value.
TEST_F(Balances, ARemovalWithoutSaveWaitsForTheNextWrittenChangeOfItsKey) {
    PM::AddCoins(200, false);
    PM::RemoveCoins(50, false);
    EXPECT_EQ(PM::m_Coins(), 150);
    EXPECT_EQ(persistence->Coins().Value(), 150);
    EXPECT_EQ(writes["Coins"], 1);
    std::string written;
    // Added after the removal, so it catches just the value sent with the next grant: 150 + 1 =
    // 151, not a difference of 1. It refers to a local, so no change of Coins may be notified
    // after the test body ends.
    persistence->Coins().OnChange.Add([&](int value) { written = std::to_string(value); });
    PM::AddCoins(1, false);
    EXPECT_EQ(written, "151");
    // Starting from 0, the removal gives -3: the balance is not held at zero.
    PM::RemoveEventTokens(3, false);
    EXPECT_EQ(PM::m_EventTokens(), -3);
    EXPECT_EQ(writes["EventTokens"], 0);
}

// Event tokens write without raising the currency event. User experience has no mirror to compare,
// so the stored counter is read: 40 - 15 = 25, with one write and one event for each of the two
// calls.
TEST_F(Balances, EventTokensRaiseNothingAndUserExperienceHasNoMirror) {
    PM::AddEventTokens(7);
    EXPECT_EQ(PM::m_EventTokens(), 7);
    EXPECT_EQ(writes["EventTokens"], 1);
    EXPECT_EQ(events["OnCurrencyUpdate"], 0);
    PM::AddUserExp(40);
    PM::RemoveUserExp(15);
    EXPECT_EQ(persistence->UserExp().Value(), 25);
    EXPECT_EQ(writes["UserExp"], 2);
    EXPECT_EQ(events["OnCurrencyUpdate"], 2);
}

// 2147483647 + 2 wraps to -2147483647, which is INT32_MIN + 1. Signed overflow is undefined in
// C++, so the mirror and the store must both add in a way that defines the wrap, and in the same
// way, or they drift apart.
TEST_F(Balances, MirrorsWrapAtTheLimitsAsTheStoredCountersDo) {
    PM::AddCoins(INT32_MAX, false);
    PM::AddCoins(2, false);
    EXPECT_EQ(PM::m_Coins(), persistence->Coins().Value());
    EXPECT_EQ(PM::m_Coins(), INT32_MIN + 1);
}

// Completing stage 2 while the current stage is 3 advances nothing and raises no event, but both
// challenges still gain progress. Completing 3 and then 4 moves the stage to 4 and then 5, with
// one event each.
TEST_F(Balances, TheCampaignStageAdvancesOnlyFromTheCurrentStageButEveryCompletionCounts) {
    auto completion = std::make_shared<ChallengeData>();
    completion->ChallengeID = "Finish_2";
    completion->type = ChallengeTypes::Completion;
    completion->LevelTarget = 2;
    completion->target = 5;
    // Copies the definition rather than the pointer, so the new id and type leave the first
    // challenge as it was, while the level and the target of 5 are shared by value.
    auto clean = std::make_shared<ChallengeData>(*completion);
    clean->ChallengeID = "Finish_2_Clean";
    clean->type = ChallengeTypes::CompletionWithoutDamage;
    challenges->ChallengeData = {completion, clean};
    // The definitions above describe the challenges; the progress is kept in these stored entries,
    // matched by the same ids.
    persistence->SetChallenges(
        {std::make_shared<Challenge>("Finish_2", 5), std::make_shared<Challenge>("Finish_2_Clean", 5)});
    auto run = Object::Create("GameManager")->Add<GameManager>();
    // Sets the mirror alone. The stored counter is not touched here and is compared for the first
    // time after the completion of stage 3.
    PM::_campaignStage = 3;

    PM::CompleteCampaignStage(2, false);
    EXPECT_EQ(PM::m_CampaignStage(), 3);
    EXPECT_EQ(events["OnCurrencyUpdate"], 0);
    EXPECT_EQ(persistence->Challenges().GetProgress("Finish_2"), 1);
    EXPECT_EQ(persistence->Challenges().GetProgress("Finish_2_Clean"), 1);

    // Set after stage 2 was completed without damage, so the clean challenge keeps the 1 it earned
    // there through both later completions.
    run->HasTakenDamage = true;
    // Here `true` holds the write back and `false` lets it out, the reverse of the flag on
    // `RemoveCoins`. Stage 3 therefore leaves the write count at 0 and stage 4 brings it to 1.
    PM::CompleteCampaignStage(3, true);
    EXPECT_EQ(PM::m_CampaignStage(), 4);
    EXPECT_EQ(persistence->CampaignStage().Value(), 4);
    EXPECT_EQ(writes["CampaignStage"], 0);
    PM::CompleteCampaignStage(4, false);
    EXPECT_EQ(PM::m_CampaignStage(), 5);
    EXPECT_EQ(writes["CampaignStage"], 1);
    EXPECT_EQ(events["OnCurrencyUpdate"], 2);
    EXPECT_EQ(persistence->Challenges().GetProgress("Finish_2_Clean"), 1);
}

// The revive counter goes from 0 to -1 to -2 with no floor, and passing `true` skips the write of
// the second step. The login counters change the mirror and the store together and raise no
// currency event.
TEST_F(Balances, RevivesGoBelowZeroAndLoginCountersFollowTheirMirrors) {
    PM::UseRevivAdd(false);
    EXPECT_EQ(persistence->DailyReviveAds().Value(), -1);
    EXPECT_EQ(writes["DailyReviveAds"], 1);
    PM::UseRevivAdd(true);
    EXPECT_EQ(persistence->DailyReviveAds().Value(), -2);
    EXPECT_EQ(writes["DailyReviveAds"], 1);

    PM::AddDayLoginReward(1);
    PM::AddClaimLoginReward(2);
    // Setting replaces the count instead of adding to it: after 2 claimed, the result is 7 and not
    // 9.
    PM::SetClaimLoginReward(7);
    EXPECT_EQ(PM::DaysLoggedIn(), 1);
    EXPECT_EQ(persistence->DaysLoggedIn().Value(), 1);
    EXPECT_EQ(PM::LoginRewardsClaimed(), 7);
    EXPECT_EQ(persistence->DailyRewardsClaimed().Value(), 7);
    EXPECT_EQ(events["OnCurrencyUpdate"], 0);
}

// The second identical call changes nothing, so LeftHanded is written once, but the currency event
// is raised by both calls.
TEST_F(Balances, SettingsAndTheDiscordFlagWriteWhenTheyChange) {
    PM::SetLeftHanded(true);
    PM::SetLeftHanded(true);
    EXPECT_TRUE(PM::m_Lefthanded);
    EXPECT_EQ(writes["LeftHanded"], 1);
    EXPECT_EQ(events["OnCurrencyUpdate"], 2);
    PM::PLayerHasSeenDiscord();
    EXPECT_TRUE(PM::_hasSeenDiscordScreen);
    EXPECT_EQ(writes["HasSeenDiscordScreen"], 1);
    PM::SetAutoAttackOn(true);
    EXPECT_TRUE(PM::AutoAttackOn());
    EXPECT_EQ(writes["AutoAttack"], 1);
}

// Each tutorial is completed twice. The stored flag changes the first time alone, giving one
// write, while the analytics event goes out on both calls, giving two lines.
TEST_F(Balances, ATutorialAlreadyCompletedWritesNothingButStillReportsItsEvent) {
    struct Case {
        void (*complete)();
        bool (*mirror)();
        const char* key;
        const char* event;  // none for the tutorials that report nothing
    };
    const Case cases[] = {
        {&PM::CompleteEquipandUpgradeTutorial, &PM::EquipAndUpgradeTutorialCompleted,
         "HasCompletedEquipAndUpgradeTutorialCompleted", "EquipAndUpgradeTutorial_Completed"},
        {&PM::CompleteTalentUnlockTutorial, &PM::TalentUpgradeTutorialCompleted,
         "HasCompletedTalentUpgradeTutorialCompleted", "TalentCompleteTutorial_Completed"},
        {&PM::CompletePlaystyleTutorial, &PM::PlaystyleTutorialCompleted, "HasCompletedPlaystyleTutorialCompleted",
         "PlaystylesCompleteTutorial_Completed"},
        {&PM::CompleteUnlockHeroTutorial, &PM::UnlockHeroTutorialCompleted, "HasCompletedUnlockHeroTutorialCompleted",
         "UnlockHeroTutorial_Complete"},
        {&PM::CompleteStartIdleTutorial, &PM::StartIdleTutorialCompleted, "HasCompletedStartIdleTutorialCompleted",
         "StartIdleTutorial_Complete"},
        {&PM::CompleteGoToBattleTutorial, &PM::GoToBattleCompleted, "HasCompletedGoToBattleTutorialCompleted", nullptr},
        {&PM::CompleteEquipChestTutorial, &PM::EquipChestTutorialCompleted, "HasCompletedEquipChestTutorialCompleted",
         nullptr},
        {&PM::CompleteEquipLegsTutorial, &PM::EquipLegsTutorialCompleted, "HasCompletedEquipLegsTutorialCompleted",
         nullptr},
        {&PM::CompleteEquipGlovesTutorial, &PM::EquipGlovesTutorialCompleted,
         "HasCompletedEquipGlovesTutorialCompleted", nullptr},
        {&PM::OpenedFuseScreenSave, &PM::OpenedFuseScreen, "OpenedFuseScreen", nullptr},
    };
    for (const Case& c : cases) {
        c.complete();
        c.complete();
        EXPECT_TRUE(c.mirror()) << c.key;
        EXPECT_EQ(writes[c.key], 1) << c.key;
        // A null event name must not reach `Sent`, which would build a `std::string` from it.
        if (c.event) {
            EXPECT_EQ(Sent(c.event), 2) << c.event;
        }
    }
}

// The pending flag is set by hand first, so that finding it false afterwards proves the call
// cleared it.
TEST_F(Balances, CompletingTheFirstRunTutorialClearsThePendingFlagAndLeavesTheMirror) {
    profile->StartTutorial = true;
    PM::CompleteTutorial();
    EXPECT_FALSE(profile->StartTutorial);
    EXPECT_TRUE(persistence->HasCompletedTutorial().Value());
    EXPECT_EQ(writes["HasCompletedTutorial"], 1);
    EXPECT_EQ(PM::m_TutorialComplete, 1);
}

// A plain test without the fixture, so no services are started. The stored profile is a static
// pointer that outlives a test, so it is emptied here rather than trusted to be empty.
TEST(ProfileWithoutStoredData, EveryOperationRefusesToRun) {
    ProfileManager::PlayerPersistence.reset();
    EXPECT_THROW(PM::AddCoins(1, false), std::logic_error);
    EXPECT_THROW(PM::CompleteEquipGlovesTutorial(), std::logic_error);
    EXPECT_THROW(PM::ClearInventory(), std::logic_error);
    EXPECT_THROW(PM::ResetTalentPoints(), std::logic_error);
}

}  // namespace
}  // namespace game::test
