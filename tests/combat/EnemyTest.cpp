// The enemy body: its derived values, the intake of damage with its numbers and the last-enemy slow motion, and
// the three stages of its death.

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/enemies/Enemy.h"

namespace game::test {
namespace {

class EnemyRules : public CombatFixture {};

TEST_F(EnemyRules, HealthAndDamageGrowWithTheLevelInWholeNumbers) {
    // The record goes in before Body() looks it up; otherwise the archer would be built from the
    // zeroed record.
    enemies->EnemyConfigStats->push_back(Stats(EnemyTypes::Archer, 100, 25, 10, 3));
    auto enemy = Body(EnemyTypes::Archer, 4);
    enemy->IncreaseHealth(10);
    // 100 + 25 * 4 = 200 from the record, plus the 10 of bonus health.
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 210);
    enemy->SetLevel(5);
    EXPECT_FLOAT_EQ(enemy->Damage(), 25);
    // 15 / 2 gives 7 in whole numbers, so the result is 17 and not 17.5.
    EXPECT_FLOAT_EQ(enemy->SecondAttackDamage(), 17);  // 10 + 15 / 2, the base not halved
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, enemy->MaxHealth()) << "setting the level refills health";
}

TEST_F(EnemyRules, WithoutATableTheFixedFallbacksApply) {
    platform::Destroy(platform::Ref<platform::Object>(&enemies->Owner()));
    // Gives the destruction a frame to take effect before the enemy is made.
    platform::test::Frame();
    auto o = platform::Object::Create("Loose");
    // Body() can't be used here, because it reads the table that was just destroyed.
    auto enemy = o->Add<Enemy>();
    EXPECT_FLOAT_EQ(enemy->MaxHealth(), 100);
    EXPECT_FLOAT_EQ(enemy->Damage(), 20);
    EXPECT_FLOAT_EQ(enemy->SecondAttackDamage(), 20);
    EXPECT_FALSE(enemy->Ranged());
}

TEST_F(EnemyRules, ACriticalNumberKeepsTheAilmentForTheNextPlainHit) {
    // Without a built level the hits would take no health, and the last check on health would
    // fail.
    Level(1);
    auto enemy = Body();
    std::vector<std::pair<std::string, StatusAilment>> shown;
    DmgDisplayManager::DisplayDmg.Add(
        [&](std::string text, platform::Ref<Enemy>, StatusAilment ailment) { shown.emplace_back(text, ailment); });
    enemy->SetNextStatusDMG(StatusAilment::BURN);
    run->DidICrit = true;
    enemy->TakeDamage(37.9f, HeroDamageType::Normal);
    EXPECT_FALSE(run->DidICrit) << "the hit consumes the critical flag";
    EXPECT_EQ(enemy->nextStatusDMG, StatusAilment::BURN);
    enemy->TakeDamage(5, HeroDamageType::Normal);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], std::make_pair(std::string("37"), StatusAilment::NONE));
    EXPECT_EQ(shown[1], std::make_pair(std::string("5"), StatusAilment::BURN));
    EXPECT_EQ(enemy->nextStatusDMG, StatusAilment::NONE);
    // The shown number is cut to 37, but health loses the full 37.9: 125 - 37.9 - 5 = 82.1.
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, 125 - 42.9f);
    // The event is static and the handler holds a reference to the local list, so it has to go
    // before the test returns.
    DmgDisplayManager::DisplayDmg.Clear();
}

TEST_F(EnemyRules, WithNoLevelBuiltAHitShowsItsNumberButTakesNoHealth) {
    auto enemy = Body();
    int numbers = 0;
    DmgDisplayManager::DisplayDmg.Add([&](std::string, platform::Ref<Enemy>, StatusAilment) { ++numbers; });
    // Level() was not called on purpose of this case: the number still goes out, so a shown number
    // is no proof that health was lost.
    enemy->TakeDamage(30, HeroDamageType::Normal);
    EXPECT_EQ(numbers, 1);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, enemy->MaxHealth());
    DmgDisplayManager::DisplayDmg.Clear();
}

TEST_F(EnemyRules, TheKillingBlowOnTheLastEnemyOfACombatArenaStartsSlowMotionOnce) {
    auto trackers = Level(2);
    auto last = Body();
    auto dead = Body();
    // A dead body stays in the arena's list; this flag takes it out of the living, which leaves
    // the other body as the last one.
    dead->DeadBeforAnim = true;
    Track(*trackers->at(0), dead);
    Track(*trackers->at(0), last);
    BroadcastCounter slowMo("Slow Mo Start");
    platform::test::Frame();

    last->TakeDamage(10, HeroDamageType::Normal);  // leaves health
    EXPECT_EQ(slowMo.Count(), 0);
    // Health goes from 115 to below 0 in this hit. That crossing starts the slow motion; the
    // further blow below finds health already gone and broadcasts nothing.
    last->TakeDamage(1000, HeroDamageType::Normal);
    EXPECT_EQ(slowMo.Count(), 1);
    EXPECT_FALSE(run->InvincibleBossKilled) << "arena 0 is not the level's last";
    last->TakeDamage(1000, HeroDamageType::Normal);  // already at or below 0
    EXPECT_EQ(slowMo.Count(), 1);
}

TEST_F(EnemyRules, TheLastArenasKillMakesTheHeroSafeAndOtherTilesBroadcastNothing) {
    // With a single arena, arena 0 is also the level's last, unlike in the test above with two.
    auto trackers = Level(1);
    auto enemy = Body();
    Track(*trackers->at(0), enemy);
    enemy->TakeDamage(1000, HeroDamageType::Normal);
    EXPECT_TRUE(run->InvincibleBossKilled);

    // Lowered by hand so that the second half can show the flag staying down; the next Level()
    // call replaces the combat arena with a chest tile.
    run->InvincibleBossKilled = false;
    auto chestTiles = Level(1, TileType::Chest);
    auto other = Body();
    Track(*chestTiles->at(0), other);
    BroadcastCounter slowMo("Slow Mo Start");
    platform::test::Frame();
    other->TakeDamage(1000, HeroDamageType::Normal);
    EXPECT_EQ(slowMo.Count(), 0);
    EXPECT_FALSE(run->InvincibleBossKilled);
}

TEST_F(EnemyRules, PastTheLastTrackerTheCheckFindsNoListAndTheHitStillLands) {
    auto trackers = Level(1);
    // The count serves as the index of the current arena, and with one tracker only 0 is valid.
    // Unlike a level that was never built, this one still lets the hit through: 125 - 40 = 85.
    levels->CountTilesCompleted = 1;  // every arena is done
    auto enemy = Body();
    enemy->TakeDamage(40, HeroDamageType::Normal);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, enemy->MaxHealth() - 40);
}

TEST_F(EnemyRules, StageOneTwiceCountsTheKillOnceAndStageTwoRunsOnce) {
    Level(1);
    auto enemy = Body();
    int deaths = 0;
    enemy->Death.Add([&] { ++deaths; });
    enemy->IDiedBeforeAnim();
    enemy->IDiedBeforeAnim();
    EXPECT_EQ(deaths, 2);
    // Three things follow different rules: EnemiesKilled moves on the first call only, KillCounter
    // moves on both calls made before IDied(), and the Death event is raised even after it.
    EXPECT_EQ(levels->EnemiesKilled, 1);
    EXPECT_EQ(run->KillCounter, 2) << "the kill counter runs with each call";
    EXPECT_TRUE(enemy->DeadBeforAnim);
    enemy->IDied();
    EXPECT_TRUE(enemy->Dead);
    enemy->IDiedBeforeAnim();  // after stage two only the event
    EXPECT_EQ(deaths, 3);
    EXPECT_EQ(run->KillCounter, 2);
    enemy->DeadAfterAnim();
    EXPECT_TRUE(enemy->DeadAfteAnim);
}

TEST_F(EnemyRules, ABossSummonAddsNothingToTheArenasKills) {
    Level(1);
    auto summoned = Body();
    // Set before stage one, where the arena's kill is otherwise counted. Neither stage then
    // touches EnemiesKilled or raises the arena update.
    summoned->SpawnedByBoss = true;
    int arenaUpdates = 0;
    levels->UpdateArenaUI.Add([&] { ++arenaUpdates; });
    summoned->IDiedBeforeAnim();
    summoned->IDied();
    EXPECT_EQ(levels->EnemiesKilled, 0);
    EXPECT_EQ(arenaUpdates, 0);
}

TEST_F(EnemyRules, APooledBodyKeepsItsBonusHealthAndIsReadiedAgainWhenShown) {
    auto enemy = Body();
    enemy->IncreaseHealth(15);
    // Leaves the body as a finished death would: all three stages set and health below 0.
    enemy->Dead = enemy->DeadBeforAnim = enemy->DeadAfteAnim = true;
    enemy->CurrentHealth = -3;
    enemy->Owner().SetActive(false);
    // Becoming active clears the three flags and refills health. The bonus is not reset, so the
    // body comes back with 140 and not 125.
    enemy->Owner().SetActive(true);
    EXPECT_FALSE(enemy->Dead || enemy->DeadBeforAnim || enemy->DeadAfteAnim);
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, 125 + 15);
}

TEST(EnemyNumbers, TheNumberIsTheDamageTruncatedTowardZero) {
    EXPECT_EQ(Enemy::DamageText(37.9f), "37");
    // Truncation gives -2 where rounding down would give -3.
    EXPECT_EQ(Enemy::DamageText(-2.5f), "-2");
    // Infinity has no whole-number value, and converting it straight to an integer is undefined in
    // C++; the text for it is "0".
    EXPECT_EQ(Enemy::DamageText(std::numeric_limits<float>::infinity()), "0");
}

}  // namespace
}  // namespace game::test
