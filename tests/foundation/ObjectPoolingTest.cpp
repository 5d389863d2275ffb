// The fixed pool: idle copies are the inactive ones, and it never grows.

#include <gtest/gtest.h>

#include "foundation/pooling/ObjectPooling.h"
#include "support/Frames.h"

namespace game {
namespace {

const platform::Template kSpark{"Spark", [](platform::Object& root) { root.SetLocalPosition({1, 2, 3}); }};

class Pool : public platform::test::EngineTest {};

TEST_F(Pool, TakesTheFirstIdleCopyAndGivesNoneWhenAllAreInUse) {
    auto parent = platform::Object::Create("Sparks");
    ObjectPooling pool(kSpark, parent, 3);
    ASSERT_EQ(pool.ObjectPool.size(), 3u);
    // Idle is the starting state, and the position {1, 2, 3} shows that the template's builder has
    // run for these copies too.
    for (const auto& copy : pool.ObjectPool) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->Parent(), parent);
        EXPECT_EQ(copy->LocalPosition(), glm::vec3(1, 2, 3));
    }
    EXPECT_EQ(pool.GetPooledObject(), pool.ObjectPool[0]);
    EXPECT_EQ(pool.GetPooledObject(), pool.ObjectPool[0]) << "not activated, so handed out again";
    // Each pass activates the copy it was just given, so the next call has to move on; three
    // passes use up the pool.
    for (int i = 0; i < 3; ++i) pool.GetPooledObject()->SetActive(true);
    EXPECT_FALSE(pool.GetPooledObject());
    pool.ObjectPool[1]->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), pool.ObjectPool[1]);
    // The search starts from the front again, so copy 0 comes back although copy 1 was handed out
    // last.
    pool.DisableObjects();
    EXPECT_EQ(pool.GetPooledObject(), pool.ObjectPool[0]);

    parent->SetActive(false);
    // Copy 0 has its own flag raised here and is still handed out, so idleness depends on the
    // parents' state as well.
    pool.ObjectPool[0]->SetActive(true);
    EXPECT_EQ(pool.GetPooledObject(), pool.ObjectPool[0]) << "under an inactive parent every copy is idle";
}

TEST_F(Pool, CopiesALiveInstanceAndAnEmptyPoolGivesNone) {
    auto parent = platform::Object::Create("Numbers");
    auto original = platform::Instantiate(kSpark);
    ObjectPooling pool(original, parent, 2);
    ASSERT_EQ(pool.ObjectPool.size(), 2u);
    EXPECT_EQ(pool.ObjectPool[1]->Name(), "Spark");
    // A pool of size zero is valid and answers with an empty reference.
    ObjectPooling none(kSpark, parent, 0);
    EXPECT_FALSE(none.GetPooledObject());
}

}  // namespace
}  // namespace game
