// Challenge reports, streaks, the arena-end save and claims.

#include <gtest/gtest.h>

#include "meta/challenges/ChallengeManager.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using T = ChallengeTypes;

// Drives the challenge manager with reports, saves and claims, then reads the stored progress and
// balances back. A test fills the definition tables through Define and then calls Store, which
// turns those definitions into the player's entries. From there it reports through the manager and
// looks progress up by id in the endless or the daily list. Store has to follow Define, because
// the entries are made from what the tables hold at that moment. The last test needs none of this
// and checks the duplicate filter on a plain list.
class ChallengeReports : public ProfileRules {
protected:
    // The returned pointer and the table share one definition, so a test can set the enemy, level
    // or rewards afterwards and the table holds them too.
    std::shared_ptr<ChallengeData> Define(bool daily, std::string id, T type, int target) {
        auto d = std::make_shared<ChallengeData>();
        d->ChallengeID = std::move(id);
        d->type = type;
        d->target = target;
        (daily ? challenges->DailyChallengeData : challenges->ChallengeData).push_back(d);
        return d;
    }
    // Hands the stored lists over: one entry per definition, the daily list as given (repeats allowed).
    void Store(std::vector<std::string> daily = {}) {
        persistence->SetChallenges(challenges->BuildEndlessChallenges());
        IPlayerPersistence::ChallengeList list;
        // Each id must already be defined as a daily challenge, since the entry takes its target
        // from that definition. The entries are made one by one so that an id given twice becomes
        // two separate rows.
        for (const auto& id : daily) list.push_back(std::make_shared<Challenge>(id, challenges->FindDaily(id)->target));
        persistence->SetDailyChallenges(list);
    }
    int Endless(const std::string& id) { return persistence->Challenges().GetProgress(id); }
    int Daily(const std::string& id) { return persistence->DailyChallenges().GetProgress(id); }
    ChallengeManager& manager() { return *ChallengeManager::Instance(); }
};

TEST_F(ChallengeReports, EachFormAdvancesOnlyItsMatchingKindsInBothLists) {
    Define(false, "Bears", T::Kill, 10)->EnemyTarget = EnemyTypes::Bear;
    Define(true, "DailyBears", T::Kill, 10)->EnemyTarget = EnemyTypes::Bear;
    Define(false, "Vikings", T::Kill, 10)->EnemyTarget = EnemyTypes::Viking;
    Define(false, "Damage", T::Damage, 100);
    Define(false, "Burns", T::Perk, 5)->PerkTarget = Perks::Burn;
    Define(false, "Rare", T::Open, 5)->ChestTarget = ChestTypes::RareChest;
    Define(false, "Health", T::Talent, 5)->TalentTarget = TalentIds::Health;
    Store({"DailyBears"});

    // The two bear reports carry the amounts 1 and 2, so both bear challenges end at 3 although
    // the second report names another level.
    manager().UpdateChallenge(T::Kill, 1, EnemyTypes::Bear, 3);
    manager().UpdateChallenge(T::Kill, 2, EnemyTypes::Bear, 9);  // the level is not matched
    // Each amount is cut to a whole number on its own: 12.9 gives 12 and 0.4 gives 0. Adding first
    // would make 13.3 and store 13, which the check below rules out.
    manager().UpdateChallenge(T::Damage, 12.9f);
    manager().UpdateChallenge(T::Damage, 0.4f);
    manager().UpdateChallenge(T::Perk, 1, Perks::Burn);
    manager().UpdateChallenge(T::Perk, 1, Perks::Ice);
    manager().UpdateChallenge(T::Open, 1, ChestTypes::RareChest);
    manager().UpdateChallenge(T::Open, 1, ChestTypes::CommonChest);
    manager().UpdateChallenge(T::Talent, 2, TalentIds::Health);
    manager().UpdateChallenge(T::Open, 1, EnemyTypes::Bear, 1);  // a kind its form does not take

    EXPECT_EQ(Endless("Bears"), 3);
    EXPECT_EQ(Daily("DailyBears"), 3);
    EXPECT_EQ(Endless("Vikings"), 0);
    EXPECT_EQ(Endless("Damage"), 12) << "the fraction is cut off, 0.4 adds nothing";
    EXPECT_EQ(Endless("Burns"), 1);
    EXPECT_EQ(Endless("Rare"), 1);
    EXPECT_EQ(Endless("Health"), 2);
}

TEST_F(ChallengeReports, AStreakFollowsTheLongestRunOfKillsBeforeAHit) {
    Define(false, "Streak", T::KillBeforeHit, 10);
    Define(false, "Done5", T::KillBeforeHit, 10);
    auto inLevel = Define(true, "InLevel", T::KillBeforeHitInLevel, 10);
    inLevel->EnemyTarget = EnemyTypes::Bear;
    inLevel->LevelTarget = 4;
    Store({"InLevel"});
    // This entry starts at 5, above the longest run reported below, to show that a shorter streak
    // does not lower stored progress.
    persistence->ProgressChallenge("Done5", 5, false);

    // The counts are running totals of one streak, not increments. Progress climbs 1, 2, 3 and
    // stays at 3 while the next run reaches 1 and 2; adding them up would give 9.
    for (int count : {1, 2, 3, 1, 2}) {  // a hit between 3 and 1
        manager().UpdateChallenge(T::KillBeforeHit, count, EnemyTypes::Bear, 4);
        manager().UpdateChallenge(T::KillBeforeHitInLevel, count, EnemyTypes::Bear, 4);
        manager().UpdateChallenge(T::KillBeforeHitInLevel, count, EnemyTypes::Bear, 5);  // another level
    }
    EXPECT_EQ(Endless("Streak"), 3);
    EXPECT_EQ(Endless("Done5"), 5);
    EXPECT_EQ(Daily("InLevel"), 3);
}

TEST_F(ChallengeReports, CombatProgressWaitsForTheArenaEndSave) {
    Define(false, "Bears", T::Kill, 10)->EnemyTarget = EnemyTypes::Bear;
    Store();
    CountWrites();
    persistence->SetChallenges(challenges->BuildEndlessChallenges());
    // Clearing drops what the setup counted, so the 0 and the 1 below belong to the report and the
    // save alone.
    writes.clear();
    manager().UpdateChallenge(T::Kill, 1, EnemyTypes::Bear, 1);
    EXPECT_EQ(writes["Challenges"], 0);
    manager().SaveChallenges();
    EXPECT_EQ(writes["Challenges"], 1);
    // The save writes the daily list as well, although only an endless challenge moved.
    EXPECT_EQ(writes["DailyChallenges"], 1);
}

TEST_F(ChallengeReports, AClaimPaysOnceForEveryRowOfTheSameDailyChallenge) {
    auto daily = Define(true, "DailyGold", T::Kill, 1);
    daily->EnemyTarget = EnemyTypes::Bear;
    daily->Rewards.GoldAmount = 150;
    daily->Rewards.GemAmount = 4;
    // The values in braces are item, amount and tier. The upgrade stacks, so its amount of 3 is
    // held as 3; the sword also asks for 3 but arrives as one piece.
    daily->Rewards.itemRewards = {{WeaponID::ArmorUpgrade, 3, 0}, {WeaponID::Sword, 3, 2}};
    Store({"DailyGold", "DailyGold"});  // drawn twice
    manager().UpdateChallenge(T::Kill, 1, EnemyTypes::Bear, 1);
    // Balances are compared with their values before the claim, so the test does not depend on
    // what the profile starts with.
    const int coins = persistence->Coins().Value(), gems = persistence->Gems().Value();

    EXPECT_TRUE(manager().ClaimChallengeReward("DailyGold", true));
    EXPECT_FALSE(manager().ClaimChallengeReward("DailyGold", true)) << "the second row pays nothing";
    EXPECT_EQ(persistence->Coins().Value(), coins + 150);
    EXPECT_EQ(persistence->Gems().Value(), gems + 4);
    EXPECT_EQ(Held(WeaponID::ArmorUpgrade), 3);
    int swords = 0;
    // The comparison gives 0 or 1, so adding it counts the swords.
    for (const auto& item : persistence->Inventory().AllItems()) swords += item->m_WeaponID == WeaponID::Sword;
    EXPECT_EQ(swords, 1) << "an item that does not stack is one piece whatever its amount";
    for (const auto& entry : persistence->DailyChallenges().GetAllChallenges())
        EXPECT_TRUE(entry->Claimed) << "every row of that id reads claimed";
    EXPECT_EQ(Sent("Claim Daily Challange"), 1);
}

TEST_F(ChallengeReports, ClaimsWithoutAnEntryOrADefinitionPayNothing) {
    // Bears is defined and stored as an endless challenge only, so asking for it with the daily
    // flag finds no entry even though the id exists.
    Define(false, "Bears", T::Kill, 1)->Rewards.GoldAmount = 10;
    Store();
    const int coins = persistence->Coins().Value();
    EXPECT_FALSE(manager().ClaimChallengeReward("Nobody", false));
    EXPECT_FALSE(manager().ClaimChallengeReward("Bears", true)) << "not in the daily list";
    EXPECT_EQ(persistence->Coins().Value(), coins);
}

TEST(ChallengeList, RemoveDuplicatesKeepsTheFirstOfEachIdInOrder) {
    std::vector<ChallengeData> list(4);
    const char* ids[] = {"Kill", "Open", "Kill", "Equip"};
    for (int i = 0; i < 4; ++i) {
        list[i].ChallengeID = ids[i];
        // The target records the original position and so tells the two Kill rows apart: the kept
        // one must carry 0, not 2.
        list[i].target = i;
    }
    const auto kept = ChallengeManager::RemoveDuplicates(list);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].ChallengeID, "Kill");
    EXPECT_EQ(kept[0].target, 0);
    EXPECT_EQ(kept[1].ChallengeID, "Open");
    EXPECT_EQ(kept[2].ChallengeID, "Equip");
}

}  // namespace
}  // namespace game::test
