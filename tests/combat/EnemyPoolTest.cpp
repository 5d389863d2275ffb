// Enemy pools: made ahead of time, reused, grown on demand and guarded against double returns; and the delayed
// spawn, including a body killed before it showed up and then reused.

#include <gtest/gtest.h>

#include "combat/CombatFixture.h"
#include "combat/enemies/DelayedEnemySpawn.h"
#include "combat/enemies/EnemyActivator.h"
#include "combat/enemies/EnemyPoolManager.h"
#include "platform/scene/Template.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;

/// A copy's root with its activator and a hidden body; with `delayed` the body hides behind a stand-in.
void BuildBody(Object& root, bool delayed) {
    auto activator = root.Add<EnemyActivator>();
    auto body = Object::Create("Body", Ref<Object>(&root));
    // Hidden before the enemy is added, because an enemy reads its kind when it is shown;
    // ThisEnemyType must be set by then.
    body->SetActive(false);
    auto enemy = body->Add<Enemy>();
    enemy->ThisEnemyType = EnemyTypes::Viking;
    if (delayed) {
        auto spawn = body->Add<DelayedEnemySpawn>();
        spawn->timeTillSpawn = 1;
        spawn->beforeSpawnBody = Object::Create("Before", body);
        spawn->afterSpawnBody = Object::Create("After", body);
        spawn->deadBeforeSpawningBody = Object::Create("DeadBefore", body);
        spawn->deadBeforeSpawningBody->SetActive(false);
    }
    // Both references must point at the same body: one is used to show and hide it, the other to
    // reach its enemy values.
    activator->EnemyToActivate = body;
    activator->EnemyScript = enemy;
}

// CreatePool() takes a template by address and the copies are made on later frames, so the
// templates live at namespace scope and outlast the pools.
const platform::Template kPlain{"Viking", [](Object& root) { BuildBody(root, false); }};
const platform::Template kDelayed{"Viking", [](Object& root) { BuildBody(root, true); }};

class EnemyPools : public CombatFixture {
protected:
    Ref<EnemyPoolManager> Pools() { return Object::Create("Pool Parent")->Add<EnemyPoolManager>(); }
};

TEST_F(EnemyPools, APoolIsMadeOncePerKindAndReportsWhenItsCopiesExist) {
    auto pools = Pools();
    EXPECT_TRUE(pools->PoolsCreated()) << "no pools: nothing to wait for";
    pools->CreatePool(EnemyTypes::Viking, 5, &kPlain);
    // A second request for a kind that already has a pool changes nothing: the first size stands,
    // so 5 copies are made and not 8.
    pools->CreatePool(EnemyTypes::Viking, 8, &kPlain);
    ASSERT_EQ(pools->EnemyPools.size(), 1u);
    EXPECT_FALSE(pools->PoolsCreated()) << "the copies are made on a later frame";
    platform::test::Frame(3);
    EXPECT_TRUE(pools->PoolsCreated());
    auto& pool = *pools->EnemyPools.at(EnemyTypes::Viking);
    EXPECT_EQ(pool.spawnedAmount(), 5);
    EXPECT_EQ(pool.CountFree(), 5);
    EXPECT_THROW(pools->GetEnemy(EnemyTypes::Bear, 1, {}), std::out_of_range);
}

TEST_F(EnemyPools, TakenBodiesArePlacedAtFullHealthHiddenAndGrowThePoolWhenAllAreOut) {
    auto pools = Pools();
    pools->CreatePool(EnemyTypes::Viking, 5, &kPlain);
    platform::test::Frame(3);
    std::vector<Ref<EnemyActivator>> out;
    // Six bodies are taken from a pool of five, so the last call has to make a new copy. The x
    // position runs from 0 to 5, which marks out[5] by x = 5.
    for (int i = 0; i < 6; ++i) out.push_back(pools->GetEnemy(EnemyTypes::Viking, 3, {1.0f * i, 0, 2}));
    auto& pool = *pools->EnemyPools.at(EnemyTypes::Viking);
    EXPECT_EQ(pool.spawnedAmount(), 6);
    auto enemy = out[5]->EnemyScript;
    EXPECT_EQ(enemy->Level(), 3);
    // GetEnemy() hands the body out placed but still hidden; the caller shows it with
    // ActivateEnemy().
    EXPECT_FALSE(enemy->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(enemy->Owner().Position().x, 5);
    EXPECT_FLOAT_EQ(out[5]->Owner().Position().x, 5);
    out[5]->ActivateEnemy();
    EXPECT_FLOAT_EQ(enemy->CurrentHealth, 100 + 25 * 3) << "shown, it reads its kind and fills up";

    out[0]->ActivateEnemy();
    EXPECT_TRUE(out[0]->EnemyToActivate->ActiveInHierarchy());
    // Deactivating also returns the copy to its pool, so the direct Release() below is already the
    // second return and is turned down without changing the free count.
    out[0]->DeActivateEnemy();
    EXPECT_FALSE(out[0]->EnemyToActivate->ActiveSelf());
    EXPECT_EQ(pool.CountFree(), 1);
    EXPECT_FALSE(pool.Release(out[0])) << "a copy is never freed twice";
    EXPECT_EQ(pool.CountFree(), 1);
    EXPECT_EQ(pools->GetEnemy(EnemyTypes::Viking, 1, {}), out[0]) << "a freed copy is reused before a new one";
    EXPECT_EQ(pool.spawnedAmount(), 6);
}

TEST_F(EnemyPools, AKindWithoutATemplateNeverReportsReady) {
    auto pools = Pools();
    // With no template the two copies can't be made, so PoolsCreated() stays false however many
    // frames pass; a caller waiting on it would wait forever.
    pools->CreatePool(EnemyTypes::Bear, 2, nullptr);
    platform::test::Frame(3);
    EXPECT_FALSE(pools->PoolsCreated());
    platform::Errors::Reset();
}

class DelayedSpawn : public CombatFixture {
protected:
    Ref<EnemyActivator> Copy() {
        // Made straight from the template, without a pool; the body stays hidden until
        // ActivateEnemy().
        auto root = platform::Instantiate(kDelayed);
        return root->Get<EnemyActivator>();
    }
    static Ref<DelayedEnemySpawn> Spawn(const Ref<EnemyActivator>& a) {
        return a->EnemyToActivate->Get<DelayedEnemySpawn>();
    }
};

TEST_F(DelayedSpawn, TheBodyAppearsAfterItsDelayAndALaterDeathChangesNothing) {
    auto copy = Copy();
    copy->ActivateEnemy();
    auto spawn = Spawn(copy);
    platform::test::Frame();
    EXPECT_TRUE(spawn->beforeSpawnBody->ActiveSelf());
    EXPECT_FALSE(spawn->afterSpawnBody->ActiveSelf());
    // 70 frames outlast the delay of 1 set in BuildBody().
    platform::test::Frame(70);
    EXPECT_TRUE(spawn->spawnComplete);
    EXPECT_TRUE(spawn->afterSpawnBody->ActiveSelf());
    EXPECT_FALSE(spawn->beforeSpawnBody->ActiveSelf());
    copy->EnemyScript->IDiedBeforeAnim();
    EXPECT_FALSE(spawn->dead);
    EXPECT_FALSE(spawn->deadBeforeSpawningBody->ActiveSelf());
}

TEST_F(DelayedSpawn, KilledBeforeItAppearedItShowsTheDeadStandInAndAReuseRunsTheDelayAgain) {
    auto copy = Copy();
    copy->ActivateEnemy();
    auto spawn = Spawn(copy);
    // Ten frames are well inside the delay, so the death below meets a spawn that is still
    // pending.
    platform::test::Frame(10);
    copy->EnemyScript->IDiedBeforeAnim();
    EXPECT_TRUE(spawn->dead);
    EXPECT_TRUE(spawn->deadBeforeSpawningBody->ActiveSelf());
    EXPECT_FALSE(spawn->beforeSpawnBody->ActiveSelf());
    // Long enough for the delay to have run out, which shows that the death cancelled the
    // appearance and did not merely postpone it.
    platform::test::Frame(70);
    EXPECT_FALSE(spawn->afterSpawnBody->ActiveSelf()) << "the real body never shows after such a death";

    // Back to the pool and out again: not an invisible live enemy.
    copy->EnemyToActivate->SetActive(false);
    copy->ActivateEnemy();
    EXPECT_FALSE(spawn->dead);
    EXPECT_FALSE(spawn->deadBeforeSpawningBody->ActiveSelf());
    EXPECT_TRUE(spawn->beforeSpawnBody->ActiveSelf());
    platform::test::Frame(70);
    EXPECT_TRUE(spawn->afterSpawnBody->ActiveSelf());
}

}  // namespace
}  // namespace game::test
