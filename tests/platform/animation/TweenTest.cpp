/*
 * Runs tweens through engine frames of 1/60 s and checks the values they write, when they end and
 * whether their completion callback fires. Setters write into local variables or an object's
 * transform, and a test runs a known number of frames before comparing. Several waits go past the
 * nominal duration, because summed frame times need not reach it exactly. The easing functions are
 * tested on their own, without the engine. The fixture requires an empty error log at the end, so
 * a test that provokes an error has to clear it.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "platform/animation/Tween.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

void Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60);
}

class AnimationTween : public ::testing::Test {
protected:
    void SetUp() override { Errors::Reset(); }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
        Engine::Shutdown();
    }
};

TEST(AnimationEase, KeyPointsOfEachShape) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // InExpo, for instance, is 2 to the power 10t - 10, so 0.5 gives 2 to the power -5, or
    // 0.03125. The Back and Elastic rows show that a shape may leave the range 0 to 1 on its way.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InSine, 0.5f, 0.2928932f},     {Ease::OutSine, 0.5f, 0.7071068f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InOutSine, 0.25f, 0.1464466f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InExpo, 0.5f, 0.03125f},    {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InOutExpo, 0.5f, 0.5f},     {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::OutBounce, 0.5f, 0.765625f},   {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::Linear, 1.5f, 1.0f},  // progress is clamped
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << int(c.ease) << " at " << c.t;
    }
    // Walks the enumeration by number, so it relies on OutBounce being the last value; a shape
    // added after it would not be covered.
    for (int e = 0; e <= int(Ease::OutBounce); ++e) {
        EXPECT_NEAR(ApplyEase(Ease(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(ApplyEase(Ease(e), 1), 1, 1e-6f) << e;
    }
}

TEST_F(AnimationTween, RunsItsCourseWithDelayAndEaseThenSetsTheEndAndCallsBackOnce) {
    auto o = Object::Create("Icon");
    float value = -1;
    int done = 0;
    Tween t =
        Tweens::To(o, 0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    o->SetLocalPosition({0, 2, 0});
    Tween move = Tweens::LocalMoveY(o, 12, 1).SetDelay(0.5f).SetEase(Ease::InQuad);
    Frames(20);
    EXPECT_NEAR(o->LocalPosition().y, 2, 1e-5f) << "nothing moves during the delay";
    o->SetLocalPosition({3, 4, 0});  // the start is read when the delay ends
    o->SetActive(false);             // and hidden targets keep tweening
    Frames(10);
    EXPECT_NEAR(value, 5, 0.01f);
    Frames(31);  // one more than a second's worth, since frame times add up inexactly
    EXPECT_EQ(value, 10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(move.IsActive());
    // Of the 61 frames run, 0.5 s was delay, which leaves 0.517 s. From 4 to 12 the quadratic ease
    // gives 4 + 8 x 0.267 = 6.14; a start read at creation would have been 2.
    const float since = 61.0f / 60 - 0.5f;
    EXPECT_NEAR(o->LocalPosition().y, 4 + 8 * since * since, 0.02f) << "eased from where the delay left it";
    EXPECT_EQ(o->LocalPosition().x, 3) << "a single-axis tween leaves the others";
    Frames(40);
    EXPECT_EQ(o->LocalPosition().y, 12);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(AnimationTween, LoopsRestartOrPingPongAndOnlyTheLastEndCallsBack) {
    auto o = Object::Create("Pulse");
    glm::vec3 colour{};
    int done = 0;
    Tweens::To(o, glm::vec3(0), glm::vec3(1, 2, 3), 0.5f, [&](glm::vec3 c) { colour = c; })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::PingPong)
        .OnComplete([&] { ++done; });
    float scalar = 0;
    Tween restart = Tweens::To(o, 0.0f, 1.0f, 0.5f, [&](float v) { scalar = v; }).SetEase(Ease::Linear).SetLoops(3);
    // 0.75 s is one loop of 0.5 s plus half of the next, so the returning tween has z at 1.5 of 3
    // and the restarted one is at 0.5 of 1.
    Frames(45);  // three quarters of the way: the ping-pong is on its way back
    EXPECT_NEAR(colour.z, 1.5f, 0.05f);
    EXPECT_NEAR(scalar, 0.5f, 0.05f) << "the second loop restarted from the start";
    EXPECT_EQ(done, 0);
    Frames(20);
    EXPECT_EQ(colour, glm::vec3(0)) << "an even ping-pong ends where it began";
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(restart.IsActive());
    // Makes 95 frames, 1.58 s, enough for three loops of 0.5 s.
    Frames(30);
    EXPECT_EQ(scalar, 1);
    EXPECT_FALSE(restart.IsActive());
}

TEST_F(AnimationTween, CancelEndsEveryTweenOfAnObjectWithOrWithoutCompleting) {
    auto a = Object::Create("A");
    auto b = Object::Create("B");
    int doneA = 0;
    int doneB = 0;
    Tweens::LocalMove(a, {10, 0, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++doneA; });
    Tweens::Scale(a, 3, 1).OnComplete([&] { ++doneA; });
    Tweens::LocalMoveX(b, 10, 1).SetLoops(-1).OnComplete([&] { ++doneB; });
    Frames(30);
    // The result is the number of tweens ended, here the move and the scale.
    EXPECT_EQ(Tweens::Cancel(a), 2);
    const float x = a->LocalPosition().x;
    EXPECT_NEAR(x, 5, 0.1f);
    Frames(30);
    EXPECT_EQ(a->LocalPosition().x, x) << "a cancelled tween stops where it was";
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 1) << "the other object's tween goes on";

    // This tween loops without end and would not complete by itself, so the callback comes from
    // the cancel. The second cancel below finds nothing and must not call back again.
    EXPECT_EQ(Tweens::Cancel(b, true), 1);
    EXPECT_EQ(b->LocalPosition().x, 10) << "completing jumps to the end";
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Tweens::Cancel(b, true), 0);
    EXPECT_EQ(doneB, 1);
}

TEST_F(AnimationTween, ATweenWhoseTargetIsGoneJustEnds) {
    auto o = Object::Create("Doomed");
    int calls = 0;
    int done = 0;
    Tween t = Tweens::To(o, 0.0f, 1.0f, 1, [&](float) { ++calls; }).OnComplete([&] { ++done; });
    Tweens::LocalRotateBy(o, {0, 90, 0}, 1);
    Frames(2);
    const int before = calls;
    Destroy(o);
    // 1.5 s is longer than either tween, so one that ignored the loss of its target would have
    // completed and raised done.
    Frames(90);
    EXPECT_FALSE(t.IsActive());
    // Leaves room for one more setter call, in case the object is still there when the next frame
    // updates the tweens.
    EXPECT_LE(calls, before + 1);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(AnimationTween, AThrowingSetterIsReportedOnceWithItsTargetAndEndsOnlyItsTween) {
    auto o = Object::Create("Broken");
    float fine = 0;
    Tween bad = Tweens::To(o, 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("bad setter"); });
    // Shares its target with the failing tween and needs six frames, so reaching 1 within ten
    // shows that the exception ended just the other one.
    Tweens::To(o, 0.0f, 1.0f, 0.1f, [&](float v) { fine = v; });
    Frames(10);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_EQ(fine, 1);
    ASSERT_EQ(Errors::Count(), 1);
    EXPECT_NE(Errors::Texts()[0].find("bad setter"), std::string::npos);
    EXPECT_NE(Errors::Texts()[0].find("Broken"), std::string::npos);
    // TearDown expects an empty log, so the error provoked here is cleared.
    Errors::Reset();
}

TEST_F(AnimationTween, RotationsTurnAdditivelyAndShakesComeBackToRest) {
    Random::SetSeed(7);
    auto spinner = Object::Create("Spinner");
    // A full turn ends in the rotation it began with, so blending between the two would not move
    // at all; the angle itself has to advance.
    Tweens::LocalRotateBy(spinner, {0, 360, 0}, 1).SetEase(Ease::Linear).SetLoops(-1);
    auto dial = Object::Create("Dial");
    Tweens::LocalRotate(dial, {0, 0, 90}, 0.5f).SetEase(Ease::Linear);
    auto bell = Object::Create("Bell");
    bell->SetLocalEulerAngles({0, 30, 0});
    const glm::quat rest = bell->LocalRotation();
    Tween shake = Tweens::ShakeRotation(bell, 0.5f, {0, 0, 20});
    Frames(15);
    // A quaternion and its negative are the same rotation, so the absolute dot product is
    // compared: 1 means at rest, less means turned away.
    EXPECT_LT(std::abs(glm::dot(bell->LocalRotation(), rest)), 0.99999f) << "shaking";
    EXPECT_NEAR(dial->LocalEulerAngles().z, 45, 0.1f);
    Frames(75);  // 1.5 s in all
    const glm::vec3 facing = spinner->Forward();
    EXPECT_NEAR(facing.z, -1, 1e-3f) << "one and a half turns";
    EXPECT_NEAR(dial->LocalEulerAngles().z, 90, 0.01f);
    EXPECT_FALSE(shake.IsActive());
    EXPECT_NEAR(std::abs(glm::dot(bell->LocalRotation(), rest)), 1, 1e-6f);
}

TEST_F(AnimationTween, UnscaledTweensMoveAtTimeScaleZero) {
    auto o = Object::Create("Panel");
    float scaled = 0;
    float unscaled = 0;
    Tweens::To(o, 0.0f, 1.0f, 0.5f, [&](float v) { scaled = v; });
    Tweens::To(o, 0.0f, 1.0f, 0.5f, [&](float v) { unscaled = v; }).SetUnscaled();
    Time::SetTimeScale(0);
    // 31 frames of real time cover the 0.5 s, while the scaled tween sees no time pass and stays
    // at its start value.
    Frames(31);
    EXPECT_EQ(unscaled, 1);
    EXPECT_EQ(scaled, 0);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace platform
