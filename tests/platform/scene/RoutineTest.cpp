/*
 * Checks when routines and tasks start, resume, stop and fail, and how many frames waits and long
 * pictures take. Runner's routines write to its `steps` as they pass each point, and the tests
 * start them, run a number of frames and compare the list. An entry "never" marks code behind a
 * wait that must not resume. Later tests drive the engine's clock itself through the time scale,
 * Engine::Frame and Engine::Advance. The time scale is global state, so tests that set it to 0 set
 * it back to 1.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/Frames.h"

namespace platform {
namespace {

using Steps = std::vector<std::string>;

class Runner : public Component {
public:
    Steps steps;
    // Holds the handle with which StopsByHandle stops itself; the test fills it in once
    // StartRoutine has returned.
    RoutineHandle self;

    // Writes "begins" before the first wait, then one numbered entry per frame. The name is taken
    // by value because the routine outlives the call: its own copy lasts across the waits, while a
    // reference to the caller's temporary string would not.
    Routine Count(std::string name, int frames) {
        steps.push_back(name + " begins");
        for (int i = 1; i <= frames; ++i) {
            co_await NextFrame();
            steps.push_back(name + " " + std::to_string(i));
        }
    }
    Routine StopsAll() {
        steps.push_back("before");
        // Stopping does not cut the running step short: the code up to the next wait still runs,
        // and that wait does not return.
        StopAllRoutines();
        steps.push_back("finishes its step");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine StopsByHandle() {
        // This wait is needed: StartRoutine runs the body up to its first wait before it returns
        // the handle, so without it `self` would still be empty here.
        co_await NextFrame();
        StopRoutine(self);
        steps.push_back("stopped by handle");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine DestroysItsOwner() {
        Destroy(Ref<Object>(&Owner()));
        steps.push_back("still running");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine HidesItsOwner() {
        Owner().SetActive(false);
        steps.push_back("ends its step");
        co_await NextFrame();
        steps.push_back("never");
    }
    Routine Parent() {
        steps.push_back("parent");
        co_await Count("child", 2);
        steps.push_back("parent after child");
    }
    // Waits two levels deep, on Parent and through it on Count, and notes the frame in which the
    // whole chain has returned.
    Routine Grandparent() {
        co_await Parent();
        steps.push_back("grandparent at " + std::to_string(Time::FrameCount()));
    }
    Routine WaitsSeconds(float s) {
        co_await Seconds(s);
        steps.push_back("game seconds at " + std::to_string(Time::FrameCount()));
    }
    Routine WaitsRealSeconds(float s) {
        co_await RealSeconds(s);
        steps.push_back("real seconds at " + std::to_string(Time::FrameCount()));
    }
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

Task<int> Add(int a, int b) {
    co_await NextFrame();
    co_return a + b;
}

Task<int> Fails() {
    co_await NextFrame();
    throw std::runtime_error("task failed");
}

// Awaits one task that returns a value and one that throws. The exception comes out of the
// co_await expression, so an ordinary try block around it catches it.
Routine Awaits(Steps* steps) {
    const int sum = co_await Add(2, 3);
    steps->push_back("sum " + std::to_string(sum));
    try {
        co_await Fails();
    } catch (const std::exception& e) {
        steps->push_back(std::string("caught ") + e.what());
    }
}

class Routines : public test::EngineTest {
protected:
    // Must be declared before `runner`, whose initializer uses it; members are initialized in the
    // order of declaration.
    Ref<Object> object = Object::Create("Runner");
    Ref<Runner> runner = object->Add<Runner>();
};

TEST_F(Routines, RunAtOnceToTheFirstWaitThenResumeInStartOrder) {
    runner->StartRoutine(runner->Count("a", 2));
    runner->StartRoutine(runner->Count("b", 1));
    EXPECT_EQ(runner->steps, (Steps{"a begins", "b begins"}));
    // Frame 1 gives "a 1" and "b 1", frame 2 gives "a 2", and frame 3 adds nothing because both
    // have ended.
    test::Frame(3);
    EXPECT_EQ(runner->steps, (Steps{"a begins", "b begins", "a 1", "b 1", "a 2"}));
}

TEST_F(Routines, ANextFrameWaitBegunInsideAFrameHookResumesOnTheNextFrame) {
    struct Starter : Runner {
        bool started = false;
        void OnUpdate() override {
            // std::exchange returns the old flag and sets it, so the routine is started in the
            // first update only.
            if (!std::exchange(started, true)) StartRoutine(Count("u", 2));
            steps.push_back("update");
        }
    };
    auto starter = Object::Create("Starter")->Add<Starter>();
    test::Frame(3);
    // Frame 1 starts the routine inside the update. From frame 2 on, the update comes first and
    // the routine resumes after it: "update", "u 1", then "update", "u 2".
    EXPECT_EQ(starter->steps, (Steps{"u begins", "update", "update", "u 1", "update", "u 2"}));
}

TEST_F(Routines, ARoutineThatStopsItselfFinishesItsStepAndNeverResumes) {
    // This one runs its stop before the second routine is started; in the other order it would
    // stop that one too.
    runner->StartRoutine(runner->StopsAll());
    runner->self = runner->StartRoutine(runner->StopsByHandle());
    test::Frame(3);
    EXPECT_EQ(runner->steps, (Steps{"before", "finishes its step", "stopped by handle"}));
    EXPECT_EQ(detail::Scheduler::Count(), 0u);
}

TEST_F(Routines, ARoutineThatDestroysOrHidesItsOwnerEndsSafely) {
    runner->StartRoutine(runner->DestroysItsOwner());
    test::Frame(2);
    EXPECT_FALSE(object);
    auto other = Object::Create("Other")->Add<Runner>();
    other->StartRoutine(other->HidesItsOwner());
    test::Frame(2);
    EXPECT_EQ(other->steps, (Steps{"ends its step"}));
    other->Owner().SetActive(true);
    test::Frame(2);
    EXPECT_EQ(other->steps, (Steps{"ends its step"})) << "deactivation ends routines for good";
}

TEST_F(Routines, StartingOnAnInactiveObjectIsRefused) {
    object->SetActive(false);
    // The refused start gives a false handle, and not even "x begins" is written: calling Count
    // makes the routine without running its body.
    EXPECT_FALSE(runner->StartRoutine(runner->Count("x", 1)));
    EXPECT_TRUE(runner->steps.empty());
}

TEST_F(Routines, NestedRoutinesAndTasksCarryResultsAndErrors) {
    runner->StartRoutine(runner->Parent());
    test::Frame(4);
    EXPECT_EQ(runner->steps, (Steps{"parent", "child begins", "child 1", "child 2", "parent after child"}));
    Steps steps;
    StartGlobalRoutine(Awaits(&steps));
    // Add returns in the first frame and Fails throws in the second, so six frames leave room to
    // spare.
    test::Frame(6);
    EXPECT_EQ(steps, (Steps{"sum 5", "caught task failed"}));
}

TEST_F(Routines, AnAwaitingRoutineResumesInTheStepInWhichWhatItAwaitsReturns) {
    runner->StartRoutine(runner->Grandparent());
    test::Frame(2);
    // Child, parent and grandparent all end in frame 2. If each level took a frame of its own to
    // notice the return, the grandparent would note a later frame number.
    EXPECT_EQ(runner->steps, (Steps{"parent", "child begins", "child 1", "child 2", "parent after child",
                                    "grandparent at " + std::to_string(Time::FrameCount())}));
    Steps steps;
    StartGlobalRoutine(Awaits(&steps));
    test::Frame(1);
    EXPECT_EQ(steps, (Steps{"sum 5"})) << "the task returned in this frame";
}

TEST_F(Routines, AWaitOfSSecondsEndsOnTheFirstFrameAtWhichSSecondsHavePassed) {
    // At 60 frames a second; float sums of the frame times fall short of 0.75 s after 45 frames and drift further
    // as the clock grows.
    struct Case {
        int framesBefore;
        float seconds;
        int frames;
    };
    // The expected count is seconds times 60, as in 0.75 * 60 = 45. The frames before move the
    // clock on first: 60000 of them put it about 1000 s further, where a float resolves time more
    // coarsely.
    for (const Case c : {Case{0, 0.75f, 45}, Case{0, 0.5f, 30}, Case{0, 0.1f, 6}, Case{30, 0.5f, 30},
                         Case{600, 0.75f, 45}, Case{60000, 0.75f, 45}, Case{0, 2.0f, 120}}) {
        test::Frame(c.framesBefore);
        runner->steps.clear();
        runner->StartRoutine(runner->WaitsSeconds(c.seconds));
        runner->StartRoutine(runner->WaitsRealSeconds(c.seconds));
        const int end = Time::FrameCount() + c.frames;
        test::Frame(c.frames);
        // The recorded frame number shows a wait that ends too early, and a missing entry shows
        // one that ends too late.
        EXPECT_EQ(runner->steps,
                  (Steps{"game seconds at " + std::to_string(end), "real seconds at " + std::to_string(end)}))
            << c.seconds << " s after " << c.framesBefore << " frames";
        test::Frame(1);
    }
}

TEST_F(Routines, GameSecondsStopWithTimeButRealSecondsDoNot) {
    Time::SetTimeScale(0);
    runner->StartRoutine(runner->WaitsSeconds(0.1f));
    runner->StartRoutine(runner->WaitsRealSeconds(0.1f));
    test::Frame(10);
    // Ten frames cover the 0.1 s of real time, which takes 6, while game time stands still and its
    // wait stays open until the scale is 1 again.
    ASSERT_EQ(runner->steps.size(), 1u);
    EXPECT_EQ(runner->steps[0].rfind("real seconds", 0), 0u);
    Time::SetTimeScale(1);
    test::Frame(10);
    EXPECT_EQ(runner->steps.size(), 2u);
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
    runner->StartRoutine(runner->Throws());
    runner->StartRoutine(runner->Count("ok", 2));
    test::Frame(3);
    // Throws fails on its first resume, before "ok" has its turn in that frame, yet "ok" still
    // reaches its second step.
    EXPECT_EQ(runner->steps.back(), "ok 2");
    ASSERT_EQ(Errors::Count(), 1);
    EXPECT_NE(Errors::Texts()[0].find("routine failed (Runner Runner routine)"), std::string::npos);
    Errors::Reset();
}

TEST_F(Routines, FixedStepsFollowGameTimeAndStopAtScaleZero) {
    struct Stepper : Component {
        int steps = 0;
        void OnFixedUpdate() override { ++steps; }
    };
    auto stepper = object->Add<Stepper>();
    Engine::Frame(0.1);
    // A frame of 0.1 s runs five fixed steps. The equal frame at scale 0 adds no game time, so the
    // count stays at 5.
    EXPECT_EQ(stepper->steps, 5);
    Time::SetTimeScale(0);
    Engine::Frame(0.1);
    EXPECT_EQ(stepper->steps, 5);
    Time::SetTimeScale(1);
}

// A picture that took long is played as frames of about a 60th of a second, each with its hooks, and drawn once; a
// pause longer than the clamp of game time stays one frame, as does a picture quicker than a 60th.
TEST_F(Routines, AdvancePlaysALongPictureAsShortFramesAndDrawsOnlyTheLast) {
    struct Counter : Component {
        std::vector<float> deltas;
        void OnUpdate() override { deltas.push_back(Time::DeltaTime()); }
    };
    auto counter = object->Add<Counter>();
    test::Frame();
    struct Case {
        double seconds;
        int frames;
    };
    // The count is the time in 60ths, cut to a whole number and at least 1: 1/15 s gives 4, 0.04 s
    // is 2.4 and gives 2, and 1/120 s is 0.5 and gives 1.
    for (const Case c : {Case{1.0 / 60, 1}, Case{1.0 / 15, 4}, Case{0.1, 6}, Case{0.04, 2}, Case{1.0 / 120, 1},
                         Case{0.25, Engine::kMostFrames}, Case{2.0, 1}}) {
        counter->deltas.clear();
        int draws = 0;
        const double before = Time::RealTime();
        EXPECT_EQ(Engine::Advance(c.seconds, [&draws] { ++draws; }), c.frames) << c.seconds;
        EXPECT_EQ(draws, 1) << c.seconds;
        ASSERT_EQ(counter->deltas.size(), std::size_t(c.frames)) << c.seconds;
        // The frames share the picture's time equally: 0.04 s in 2 frames makes 0.02 s each. The 2
        // s pause is one frame whose game time is cut to the clamp.
        const float each = static_cast<float>(std::min(c.seconds, double(Time::kMaxDeltaTime)) / c.frames);
        for (float d : counter->deltas) EXPECT_FLOAT_EQ(d, each) << c.seconds;
        // Real time moves on by the full length, even where game time was clamped.
        EXPECT_NEAR(Time::RealTime() - before, c.seconds, 1e-9);
    }
}

}  // namespace
}  // namespace platform
