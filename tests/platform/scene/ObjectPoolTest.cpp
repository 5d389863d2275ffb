/*
 * Checks that a pool hands out, takes back and counts copies of one template, with Pooled counting
 * how often a copy is enabled, and that an asynchronous build completes only once a frame has run.
 */
#include <gtest/gtest.h>

#include "platform/scene/ObjectPool.h"
#include "support/Frames.h"

namespace platform {
namespace {

class Pooled : public Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

const Template kBullet{"Bullet", [](Object& root) { root.Add<Pooled>(); }};

class ObjectPools : public test::EngineTest {};

TEST_F(ObjectPools, ReusesReturnedCopiesGrowsWhenEmptyAndRefusesDoubleOrForeignReturns) {
    ObjectPool pool(kBullet, {}, 2);
    EXPECT_EQ(pool.CountFree(), 2);
    auto a = pool.Get();
    auto b = pool.Get();
    auto c = pool.Get();  // grows
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_TRUE(c->ActiveSelf());
    EXPECT_TRUE(pool.Return(a));
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(pool.Return(a)) << "a second return would hand one copy out twice";
    // This copy comes from the same template but was not built by the pool, so it is refused.
    EXPECT_FALSE(pool.Return(Instantiate(kBullet)));
    auto again = pool.Get();
    // a is the one free copy, so it is handed out again instead of a fourth being built.
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->Get<Pooled>()->enables, 3) << "built, then handed out twice";
    Destroy(b);
    test::Frame();
    EXPECT_EQ(pool.CountAll(), 2) << "copies destroyed elsewhere leave the pool";
}

TEST_F(ObjectPools, AnAsyncBuildArrivesOnALaterFrame) {
    auto task = InstantiateAsync(kBullet);
    EXPECT_FALSE(task.IsCompleted());
    test::Frame();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result()->Name(), "Bullet");
}

}  // namespace
}  // namespace platform
