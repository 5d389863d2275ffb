// The run's own state: run XP and the run level against the XP table, the hero's health with its hits, heals,
// invincibility and revive, the combo and the ability charge, and what the game end resets.

#include <gtest/gtest.h>

#include "levelruns/RunFixture.h"
#include "platform/core/Time.h"

namespace game {
namespace {

// Drives the fixture's run object directly and reads the results from its fields, from what the
// player last received for its bars, and from the messages that Heard counts. Time moves only by
// Frame, in steps of a sixtieth of a second, so waits are given as frame counts. The steps inside
// a test build on each other, since health and XP carry over from one check to the next.
class RunState : public test::RunFixture {
protected:
    RunState() {
        ProfileManager::ExpConfig = {{3, 450}, {1, 100}, {2, 250}};  // order does not matter
        run->FindPlayer();
        run->ResetPersistentStats();
    }
};

TEST_F(RunState, PaidXpRaisesTheLevelAsFarAsTheTableAllowsAndBankedXpOnlyPreviews) {
    // 260 lies past 100 and 250 but short of 450, hence level 2 and a bar that ends at 450.
    run->AddExp(260);
    EXPECT_EQ(run->CurrentLevel, 2);
    EXPECT_FLOAT_EQ(player->lastExp, 260);
    EXPECT_EQ(player->lastExpLevel, 2);
    EXPECT_FLOAT_EQ(player->lastMaxExp, 450) << "the bar spans to the next level's threshold";

    // The preview adds banked to paid XP: 260 + 200 = 460 passes 450, so the bar shows level 3
    // while CurrentLevel stays at 2.
    run->CountAndSaveEXP(200);
    EXPECT_EQ(run->CurrentLevel, 2) << "banked XP raises no level";
    EXPECT_EQ(player->lastExpLevel, 3) << "but the bar shows the coming level";
    EXPECT_FLOAT_EQ(player->lastExp, 460);

    // Past the table's last entry the level stays, XP still adds and the bar is full.
    run->AddExp(1000);
    EXPECT_EQ(run->CurrentLevel, 3);
    // Paid XP alone counts here: 260 + 1000 = 1260, without the banked 200.
    EXPECT_FLOAT_EQ(run->CurrentExp, 1260);
    EXPECT_FLOAT_EQ(player->lastMaxExp, player->lastExp);

    struct Case {
        int exp, level;
    };
    // 99 and 100 lie on either side of a threshold, which itself already counts as reached; 5000
    // stays at the last level.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{449, 2}, Case{5000, 3}})
        EXPECT_EQ(GameManager::GetLevelFromXP(c.exp), c.level) << c.exp;
}

TEST_F(RunState, TheGameEndMovesNothingBankedAndResetsTheRunCounters) {
    // The counters and flags are moved off their reset values first, so the checks after the event
    // cannot pass on untouched defaults.
    run->AddExp(120);
    run->CountAndSaveEXP(50);
    run->KillCounter = 4;
    run->ReviveUsed = true;
    run->DevilMaxhealthMod = -20;
    run->InvincibleBossKilled = true;
    GameManager::OnGameEnd.Raise();
    EXPECT_FLOAT_EQ(run->CurrentExp, 0);
    EXPECT_EQ(run->CurrentLevel, 0);
    EXPECT_EQ(run->KillCounter, 0);
    EXPECT_FALSE(run->ReviveUsed);
    EXPECT_FLOAT_EQ(run->DevilMaxhealthMod, 0);
    EXPECT_FALSE(run->InvincibleBossKilled);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 100) << "the saved run's reset fills health";
}

TEST_F(RunState, HitsTakeHealthAndResetTheCountersUnlessAnInvincibilityHolds) {
    run->enableCombo = true;
    run->SuccesfulHit();
    run->SuccesfulHit();
    run->KillCounter = 3;
    run->TakeDamage(30, GameManager::DamageType::Normal);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 70);
    EXPECT_EQ(run->ComboCount(), 0);
    EXPECT_EQ(run->KillCounter, 0);
    EXPECT_TRUE(run->HasTakenDamage);
    EXPECT_FLOAT_EQ(player->lastHealth, 70);

    // One flag is raised at a time and lowered at the end of its round, so each must block the hit
    // alone. The hit landed at the top refills the combo, and health stays at the 70 left by the
    // first damage.
    for (bool GameManager::*flag :
         {&GameManager::ReviveInvicible, &GameManager::PerkPickedInvincible, &GameManager::InvincibleBossKilled}) {
        run->SuccesfulHit();
        (*run).*flag = true;
        run->TakeDamage(30, GameManager::DamageType::Projectile);
        EXPECT_FLOAT_EQ(run->CurrentHealth(), 70);
        EXPECT_GT(run->ComboCount(), 0) << "a blocked hit leaves the combo running";
        (*run).*flag = false;
    }
    run->TakeDamage(200, GameManager::DamageType::Normal);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), -130) << "health may go below 0";
}

TEST_F(RunState, HealsStopAtTheMaximumAndNeverRaiseTheDeadButTheReviveDoes) {
    // 100 - 60 leaves 40, and a quarter of the maximum brings it to 65. Half of the missing 35
    // then adds 17.5 for 82.5.
    run->TakeDamage(60, GameManager::DamageType::Normal);
    run->HealPercentage(0.25f);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 65);
    EXPECT_EQ(Heard("Heal"), 1);
    run->HealPercentageMissingHealth(0.5f);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 82.5f);
    run->Heal(1000);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 100) << "capped at the maximum";
    const int heals = Heard("Heal");
    run->HealPercentage(0);
    EXPECT_EQ(Heard("Heal"), heals) << "a heal of nothing sends no heal effect";
    EXPECT_EQ(heals, 3);

    run->TakeDamage(150, GameManager::DamageType::Normal);
    // If the dead could be healed, these two would lift -50 to -10 and then to 90.
    run->Heal(40);
    run->HealPercentage(1);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), -50) << "a pick-up reaching a dead hero does nothing";

    run->Revive();
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 100);
    EXPECT_TRUE(run->ReviveUsed);
    EXPECT_TRUE(run->ReviveInvicible);
    platform::test::Frame(170);  // just under 3 s
    run->TakeDamage(10, GameManager::DamageType::Normal);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 100);
    // 190 frames in all make about 3.17 s, so the protection has ended by itself and the next hit
    // counts.
    platform::test::Frame(20);
    EXPECT_FALSE(run->ReviveInvicible);
    run->TakeDamage(10, GameManager::DamageType::Normal);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 90);
}

TEST_F(RunState, ThePerkPickProtectsOneAndAHalfSecondsFirstAndTwoAfterwards) {
    run->PerkPickedInvincible = true;
    platform::test::Frame(95);  // 1.58 s
    EXPECT_FALSE(run->PerkPickedInvincible);
    EXPECT_FLOAT_EQ(run->PerkPickedInvincibleTimer, 2);
    run->PerkPickedInvincible = true;
    // 100 frames, or 1.67 s, outlast the first window of 1.5 s but not the second of 2 s; the 30
    // after them bring it to 2.17 s.
    platform::test::Frame(100);
    EXPECT_TRUE(run->PerkPickedInvincible);
    platform::test::Frame(30);
    EXPECT_FALSE(run->PerkPickedInvincible);
}

TEST_F(RunState, HitsChargeTheAbilityInTensAndTheComboRunsOutOnlyWhileTheGuideRuns) {
    // Without a profile or hero table the cooldown is 0: the charge never grows.
    run->SuccesfulHit();
    EXPECT_EQ(run->CooldownHitCounter, 0);
    run->CharacterTestLevel = true;  // the try-out level's cooldown is 10
    run->SuccesfulHit();
    run->SuccesfulHit();
    EXPECT_EQ(run->CooldownHitCounter, 10);
    run->CharacterTestLevel = false;

    run->enableCombo = true;
    run->SuccesfulHit();
    const int combo = run->ComboCount();
    platform::test::Frame(400);
    EXPECT_EQ(run->ComboCount(), combo) << "no waypoints: the combo timer stands";
    levels->WaypointList().push_back(platform::Object::Create("Waypoint"));
    run->PlayerObject = hero;
    // The timer now has a waypoint and a hero object, and 320 frames are 5.33 s.
    platform::test::Frame(320);
    EXPECT_EQ(run->ComboCount(), 0) << "five seconds without a hit";
}

}  // namespace
}  // namespace game
