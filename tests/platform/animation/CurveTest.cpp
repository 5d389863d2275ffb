/*
 * Checks curve evaluation against values worked out by hand. A table pairs curves with a time and
 * the expected result, covering the segment kinds, times outside the keys and curves with fewer
 * than two keys. A second test builds a curve key by key and reads back its order and span.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/animation/Curve.h"

namespace platform {
namespace {

struct CurveCase {
    const char* what;
    Curve curve;
    float time;
    float expected;
};

TEST(AnimationCurve, InterpolatesEachKindOfSegmentAndWrapsOutsideItsKeys) {
    const Curve linear = Curve::Linear(0, 0, 1, 10);
    Curve constant({{0, 1, 0, 0, Interpolation::Constant}, {1, 5, 0, 0, Interpolation::Constant}});
    Curve sloped({{0, 0, 0, 10, Interpolation::Tangents}, {1, 10, 10, 0, Interpolation::Tangents}});
    Curve smooth({{0, 0, 0, 0, Interpolation::Smooth},
                  {1, 10, 0, 0, Interpolation::Smooth},
                  {2, 30, 0, 0, Interpolation::Smooth}});
    // Wrapping maps the time into 0 to 1 first: looping turns -0.25 into 0.75, and ping-pong turns
    // 1.25 into 0.75 by running backwards.
    Curve looped = Curve::Linear(0, 0, 1, 10);
    looped.preWrap = looped.postWrap = WrapMode::Loop;
    Curve pingPong = Curve::Linear(0, 0, 1, 10);
    pingPong.postWrap = WrapMode::PingPong;
    Curve unsorted({{1, 10, 0, 0, Interpolation::Linear}, {0, 0, 0, 0, Interpolation::Linear}});

    const CurveCase cases[] = {
        {"linear middle", linear, 0.5f, 5},
        {"linear clamps before", linear, -1, 0},
        {"linear clamps after", linear, 2, 10},
        {"constant holds to the next key", constant, 0.99f, 1},
        {"constant takes the next key on it", constant, 1, 5},
        {"flat tangents ease", Curve::EaseInOut(0, 0, 1, 10), 0.25f, 1.5625f},
        {"ease in and out is symmetric", Curve::EaseInOut(0, 0, 1, 10), 0.5f, 5},
        {"own tangents follow their slope", sloped, 0.25f, 2.5f},
        // Smooth keys take their slope from the neighbours: 15 at the middle key, flat at the ends.
        {"smooth first segment", smooth, 0.5f, 3.125f},
        {"smooth passes through its key", smooth, 1, 10},
        {"smooth second segment", smooth, 1.5f, 21.875f},
        {"loop after", looped, 1.25f, 2.5f},
        {"loop before", looped, -0.25f, 7.5f},
        {"loop many times over", looped, 7.5f, 5},
        {"ping-pong comes back", pingPong, 1.25f, 7.5f},
        {"keys are sorted", unsorted, 0.25f, 2.5f},
        {"no keys", Curve(), 3, 0},
        {"one key", Curve::Constant(4), -3, 4},
    };
    for (const CurveCase& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.what;
    }
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndTheCurveReportsItsSpan) {
    Curve c;
    // Added as 2, 0, 1 so that neither plain appending nor plain prepending would give the right
    // order.
    c.AddKey({2, 20, 0, 0, Interpolation::Linear});
    c.AddKey({0, 0, 0, 0, Interpolation::Linear});
    c.AddKey({1, 5, 0, 0, Interpolation::Linear});
    ASSERT_EQ(c.keys.size(), 3u);
    EXPECT_EQ(c.keys[1].value, 5);
    EXPECT_EQ(c.StartTime(), 0);
    EXPECT_EQ(c.EndTime(), 2);
    EXPECT_NEAR(c.Evaluate(1.5f), 12.5f, 1e-5f);
}

}  // namespace
}  // namespace platform
