/*
 * Checks that seeded random numbers repeat exactly, stay within their ranges and feed the GUIDs. A
 * Random made without a seed, and NewGuid as well, depend on the shared source, so calling SetSeed
 * again replays them.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "platform/core/Guid.h"
#include "platform/core/Random.h"

namespace platform {

TEST(Random, OneSeedGivesOneSequenceOnEveryMachine) {
    Random a(42), b(42), c(43);
    // Pinned values: a change in the engine or a mapping would change every seeded replay.
    EXPECT_EQ(a.NextUInt64(), 0x15780B2E0C2EC716ull);
    // The first engine has already drawn once for the pinned value, so this one draws once to stay
    // in step.
    b.NextUInt64();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
    EXPECT_NE(Random(42).NextUInt64(), c.NextUInt64());

    Random::SetSeed(7);
    Random privateOne;
    Random::SetSeed(7);
    Random privateTwo;
    EXPECT_EQ(privateOne.Value(), privateTwo.Value());
}

TEST(Random, RangesKeepTheirEnds) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
    std::set<int> seen;
    bool low = false, high = false;
    for (int i = 0; i < 20000; ++i) {
        int n = random.Range(-2, 3);
        ASSERT_GE(n, -2);
        ASSERT_LT(n, 3);
        seen.insert(n);
        float f = random.Range(-1.5f, 2.5f);
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        float v = random.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        low |= v < 0.001f;
        high |= v > 0.999f;
    }
    // The upper end is excluded for ints, so -2 to 3 has five possible values, and all must turn
    // up.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_TRUE(low && high);
    // The width of this range does not fit an int, so computing it in int would overflow.
    int extreme = random.Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(extreme, INT32_MAX);
    for (int i = 0; i < 1000; ++i) {
        glm::vec2 p = random.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
        glm::vec3 d = random.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), 1.0f, 1e-5f);
    }
}

TEST(Guid, LowerCaseVersionFourFromTheSharedSource) {
    Random::SetSeed(99);
    std::string first = NewGuid();
    ASSERT_EQ(first.size(), 36u);
    for (int dash : {8, 13, 18, 23}) EXPECT_EQ(first[dash], '-');
    // Position 14 holds the version digit; position 19 holds the variant, which allows only 8, 9,
    // a or b.
    EXPECT_EQ(first[14], '4');
    EXPECT_NE(std::string("89ab").find(first[19]), std::string::npos);
    EXPECT_TRUE(std::all_of(first.begin(), first.end(),
                            [](char c) { return c == '-' || (std::isxdigit(c) && !std::isupper(c)); }));
    EXPECT_NE(NewGuid(), first);
    Random::SetSeed(99);
    EXPECT_EQ(NewGuid(), first);
}

}  // namespace platform
