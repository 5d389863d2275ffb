/*
 * Drives Animator components through whole engine frames and checks the resulting states, poses,
 * events and warnings. A test builds clips and a controller, adds an Animator to an object, sets
 * parameters and then calls Frame, which evaluates transitions and writes the pose. Most steps
 * last a sixtieth of a second so that times can be counted in frames; longer steps and higher
 * speeds cover jumps across loops and clip ends. The engine, time scale, log and error count are
 * global, which is why the fixture resets or shuts down what a test leaves behind.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/Animator.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

void Frame(double seconds = 1.0 / 60) {
    Engine::Frame(seconds);
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

// Makes a clip with one track that moves the animated object's own x from x0 to x1 over the given
// length. Equal ends give a constant, which lets a test tell by x alone which clip is playing.
ClipPtr Clip(std::string name, bool loop, float length, float x0, float x1) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), loop);
    clip->length = length;
    clip->AddTrack("", AnimatedProperty::PositionX, Curve::Linear(0, x0, length, x1));
    return clip;
}

/// Counts warning lines that contain a text.
class Warnings {
public:
    // The listener keeps a pointer to this object, so the object has to stay in place until its
    // destructor removes the listener.
    Warnings() {
        id_ = Log::AddListener([this](const LogLine& line) {
            if (line.level == LogLevel::Warning) lines.push_back(line.text);
        });
    }
    ~Warnings() { Log::RemoveListener(id_); }
    int Count(const std::string& text) const {
        // Counts the lines that contain the text, not its occurrences, so a line that repeats it
        // still adds one.
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;

private:
    int id_;
};

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Errors::Reset();
        Log::SetEcho(false);
    }
    // An error recorded during the test fails it even if its own checks passed. The count is read
    // before Shutdown, so it covers the test's frames and not the teardown of the engine.
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts().front());
        Engine::Shutdown();
    }

    /// Idle (looping) -> Attack on a trigger, back at its end; Idle <-> Run on a bool; any state -> Dead on an int.
    static std::shared_ptr<AnimatorController> Fighter() {
        auto c = std::make_shared<AnimatorController>();
        c->name = "Fighter";
        c->AddState("Idle", Clip("IdleClip", true, 1, 0, 1));
        // The track holds x at 5, a value that neither Idle nor Run reaches, so the pose proves
        // that this clip is playing.
        c->AddState("Attack", Clip("AttackClip", false, 0.5f, 5, 5));
        c->AddState("Run", Clip("RunClip", true, 1, 0, 1));
        c->AddState("Dead");
        c->AddParameter("Attack", AnimatorParameterType::Trigger);
        c->AddParameter("Running", AnimatorParameterType::Bool);
        // Starts at 3 because the any-state transition to Dead fires below 1; with a start of 0
        // the fighter would die in its first frame.
        c->AddParameter("Health", AnimatorParameterType::Int, 3);
        c->AddParameter("Speed", AnimatorParameterType::Float);
        c->AddTransition("Idle", "Attack").OnTrigger("Attack");
        // Exit time is a share of the clip, so 1 means its full half second.
        c->AddTransition("Attack", "Idle").AtExitTime(1);
        c->AddTransition("Idle", "Run").WhenBool("Running", true);
        c->AddTransition("Run", "Idle").WhenBool("Running", false);
        c->AddAnyStateTransition("Dead").When("Health", ConditionMode::Less, 1);
        return c;
    }
};

TEST_F(AnimatorTest, TransitionsOnTriggersBoolsIntsAndExitTime) {
    auto o = Object::Create("Hero");
    auto a = o->Add<Animator>(Fighter());
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_EQ(a->GetInteger("Health"), 3) << "parameters start at their defaults";

    a->SetTrigger("Attack");
    a->ResetTrigger("Attack");
    Frame();
    EXPECT_TRUE(a->IsInState("Idle")) << "a reset trigger fires nothing";

    a->SetTrigger("Attack");
    Frame();
    EXPECT_TRUE(a->IsInState("Attack"));
    EXPECT_FALSE(a->GetBool("Attack")) << "the transition used the trigger up";
    // The previous frame took the transition, and this one gives the new state's clip time to
    // write its pose.
    Frame();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 5) << "the state's clip drives the pose";
    Frames(27);  // 28 frames: 0.467 s of the 0.5 s clip
    EXPECT_TRUE(a->IsInState("Attack"));
    // Now 31 frames have run, 0.517 s, which is past the end of the 0.5 s clip.
    Frames(3);
    EXPECT_TRUE(a->IsInState("Idle")) << "left at exit time";

    a->SetBool("Running", true);
    Frame();
    EXPECT_TRUE(a->IsInState("Run"));
    a->SetBool("Running", false);
    Frame();
    EXPECT_TRUE(a->IsInState("Idle"));

    a->SetInteger("Health", 0);
    Frame();
    EXPECT_TRUE(a->IsInState("Dead"));
    Frames(3);
    EXPECT_TRUE(a->IsInState("Dead"));
    // Health is still below 1, so the any-state condition holds in each of these frames. The time
    // has nevertheless reached 3/60, where a fresh entry every frame would have kept it near 0.
    EXPECT_NEAR(a->NormalizedTime(), 3.0f / 60, 1e-4f)
        << "a transition from any state does not re-enter its own target";

    // Play switches at once, without a frame or a transition, and starts the state halfway
    // through.
    a->Play("Run", 0.5f);
    EXPECT_TRUE(a->IsInState("Run"));
    EXPECT_FLOAT_EQ(a->NormalizedTime(), 0.5f);
}

// Each wrong call is made twice, so a count of exactly 1 shows both that the mistake is reported
// and that it is not repeated.
TEST_F(AnimatorTest, UnknownNamesWarnOnceAndChangeNothing) {
    Warnings warnings;
    auto o = Object::Create("Hero");
    auto a = o->Add<Animator>(Fighter());
    a->SetTrigger("Jump");
    a->SetTrigger("Jump");
    a->SetFloat("Running", 1);  // a bool, not a float
    a->SetFloat("Running", 1);
    a->Play("Fly");
    a->Play("Fly");
    // Reading an unknown parameter gives 0 instead of failing.
    EXPECT_EQ(a->GetFloat("Nothing"), 0);
    Frame();
    EXPECT_EQ(warnings.Count("'Jump'"), 1);
    EXPECT_EQ(warnings.Count("'Running' is a bool"), 1);
    EXPECT_EQ(warnings.Count("'Fly'"), 1);
    EXPECT_FALSE(a->GetBool("Running"));
    EXPECT_TRUE(a->IsInState("Idle"));
}

TEST_F(AnimatorTest, CrossfadesPoseIntoTheNextStateAndDrivesChildrenAndRegisteredProperties) {
    struct Glow : Component {
        float amount = 0;
    };
    // Ties the name to the member, so that a float track in a clip can refer to the component's
    // field by text.
    AnimatedProperties::RegisterField<Glow>("Glow.amount", &Glow::amount);

    auto still = std::make_shared<AnimationClip>("Still", true);
    still->length = 1;
    still->AddTrack("", AnimatedProperty::PositionX, Curve::Constant(0));
    auto lifted = std::make_shared<AnimationClip>("Lifted", true);
    lifted->length = 1;
    lifted->AddTrack("", AnimatedProperty::PositionX, Curve::Constant(10));
    // The path names children step by step from the animator's object, so this track reaches the
    // Arm inside Body.
    lifted->AddVectorTracks("Body/Arm", AnimatedProperty::ScaleX, Curve::Constant(2), Curve::Constant(3),
                            Curve::Constant(4));
    lifted->AddTrack("Body/Arm", AnimatedProperty::RotationZ, Curve::Linear(0, 0, 1, 90));
    lifted->AddFloatTrack("Body", "Glow.amount", Curve::Constant(1));
    lifted->AddTrack("Shield", AnimatedProperty::Active, Curve::Constant(1));

    auto c = std::make_shared<AnimatorController>();
    c->AddState("Still", still);
    c->AddState("Lifted", lifted);
    c->AddParameter("Lift", AnimatorParameterType::Trigger);
    c->AddTransition("Still", "Lifted").OnTrigger("Lift").Crossfade(0.5f);

    auto o = Object::Create("Crane");
    auto body = Object::Create("Body", o);
    auto glow = body->Add<Glow>();
    auto arm = Object::Create("Arm", body);
    auto shield = Object::Create("Shield", o);
    // Starts inactive so that the active track of the Lifted clip has something to change.
    shield->SetActive(false);
    auto a = o->Add<Animator>(c);
    Frame();
    a->SetTrigger("Lift");
    Frame();
    EXPECT_TRUE(a->IsInTransition());
    EXPECT_EQ(a->CurrentState(), "Still") << "the state being left stays current while the fade runs";
    EXPECT_EQ(a->NextState(), "Lifted");
    // 15 frames are 0.25 s, half of the fade, so x should be halfway from 0 to 10 and the glow
    // halfway from 0 to 1.
    Frames(15);  // a quarter second into the half-second fade
    EXPECT_NEAR(o->LocalPosition().x, 5, 0.2f);
    EXPECT_NEAR(glow->amount, 0.5f, 0.05f) << "a property with a getter fades from its value";
    EXPECT_TRUE(shield->ActiveSelf()) << "the active flag cuts over at once";
    // This makes 31 frames or 0.517 s, just past the half-second fade.
    Frames(16);
    EXPECT_FALSE(a->IsInTransition());
    EXPECT_TRUE(a->IsInState("Lifted"));
    Frame();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 10);
    EXPECT_EQ(arm->LocalScale(), glm::vec3(2, 3, 4));
    // The track turns from 0 to 90 degrees in each one-second loop, so the expected angle is 90
    // times the fractional part of the normalized time.
    EXPECT_NEAR(arm->LocalEulerAngles().z, 90.0f * a->NormalizedTime() - 90.0f * std::floor(a->NormalizedTime()), 0.5f);
    EXPECT_FLOAT_EQ(glow->amount, 1);
}

TEST_F(AnimatorTest, EventsFireOnceForEveryCrossingInTimeOrderAcrossBigStepsAndLoopWraps) {
    std::vector<std::string> fired;
    struct Hitter : Component {
        // Hit writes through this pointer without a check, so it has to be set before the first
        // frame that can fire the event.
        std::vector<std::string>* log = nullptr;
        void Hit() { log->push_back("hit"); }
    };
    // Registers the method under a name, which lets a clip event call it by text on the animated
    // object's component.
    AnimationFunctions::Register<Hitter>("Hit", &Hitter::Hit);

    auto loop = std::make_shared<AnimationClip>("Loop", true);
    loop->length = 1;
    loop->AddEvent(0, [&](Object&) { fired.push_back("start"); });
    // Added before the event at 0.25, so the expected order can come only from the event times and
    // not from the order of adding.
    loop->AddEvent(0.75f, [&](Object&) { fired.push_back("b"); });
    loop->AddEvent(0.25f, "Hit");
    loop->AddEvent(0.5f, [&](Object&) { fired.push_back("half"); });  // on the first frame's end: not again after
    loop->AddEvent(1, [&](Object&) { fired.push_back("end"); });
    auto once = std::make_shared<AnimationClip>("Once", false);
    once->length = 1;
    once->AddEvent(0.4f, [&](Object&) { fired.push_back("once"); });

    auto c = std::make_shared<AnimatorController>();
    c->AddState("Loop", loop);
    c->AddState("Once", once);

    auto o = Object::Create("Dancer");
    o->Add<Hitter>()->log = &fired;
    auto a = o->Add<Animator>(c);
    a->speed = 10;
    // A quarter second at speed 10 covers 2.5 s of a one-second clip: two full loops and half of a
    // third. That is 5 + 5 + 3 events, and the last one sits exactly on the end of the step.
    Frame(0.25);  // 0 to 2.5 s of the clip
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "hit", "half", "b", "end", "start", "hit", "half", "b", "end",
                                               "start", "hit", "half"}));
    fired.clear();
    // The start of a step is excluded and its end included: the event at 2.5 does not fire again,
    // while at 5 both the end of one loop and the start of the next do.
    Frame(0.25);  // past 2.5 to 5
    EXPECT_EQ(fired, (std::vector<std::string>{"b", "end", "start", "hit", "half", "b", "end", "start", "hit", "half",
                                               "b", "end", "start"}));

    fired.clear();
    a->speed = 1;
    // Between 5 s and 6.83 s lie hits at 5.25 and 6.25 but only one loop boundary, at 6. The start
    // at 5 has already fired in the step before.
    Frames(110);  // from 5 s to about 6.83 s, a frame at a time
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "hit"), 2);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "start"), 1);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), "end"), 1);

    fired.clear();
    a->Play("Once");
    a->speed = 10;
    // Each of these frames advances 2.5 s, far past the end of the one-second clip, so a repeated
    // event would show up in the second.
    Frame(0.25);
    Frame(0.25);
    EXPECT_EQ(fired, (std::vector<std::string>{"once"})) << "a clip that does not loop fires its events once";
}

// Runs once with destruction and once with deactivation. In both cases the event at 0.25 must stop
// the one at 0.5, although a single step covers both.
TEST_F(AnimatorTest, AnEventThatDestroysOrDeactivatesItsObjectEndsTheWalkSafely) {
    for (const bool destroy : {true, false}) {
        int later = 0;
        auto clip = std::make_shared<AnimationClip>("Die", true);
        clip->length = 1;
        clip->AddEvent(0.25f, [destroy](Object& o) {
            if (destroy) {
                Destroy(&o);
            } else {
                o.SetActive(false);
            }
        });
        clip->AddEvent(0.5f, [&](Object&) { ++later; });
        clip->AddTrack("", AnimatedProperty::PositionY, Curve::Constant(7));
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Die", clip);

        auto o = Object::Create("Victim");
        auto a = o->Add<Animator>(c);
        a->speed = 4;
        // Speed 4 times 0.25 s is exactly the one second of the clip.
        Frame(0.25);  // one whole loop in one frame
        EXPECT_EQ(later, 0) << (destroy ? "destroyed" : "deactivated");
        EXPECT_EQ(destroy, !o) << "destruction still happens at the end of the frame";
        if (!destroy) {
            EXPECT_EQ(o->LocalPosition().y, 0) << "the walk ended before the pose was written";
            Frames(3);
            EXPECT_EQ(later, 0) << "an inactive animator does not run";
            // Only the deactivated object is still there at this point; the other was removed at
            // the end of its frame.
            Destroy(o);
            Frame();
        }
    }
}

TEST_F(AnimatorTest, UnscaledAnimatorsRunAtTimeScaleZero) {
    auto make = [](AnimatorUpdateMode mode) {
        auto c = std::make_shared<AnimatorController>();
        c->AddState("Open", Clip("Open", false, 0.5f, 0, 1));
        c->AddState("Shown");
        c->AddTransition("Open", "Shown").AtExitTime(1);
        auto a = Object::Create("Screen")->Add<Animator>(c);
        a->updateMode = mode;
        return a;
    };
    auto screen = make(AnimatorUpdateMode::UnscaledTime);
    auto world = make(AnimatorUpdateMode::Normal);
    // At scale zero the world animator gets no time at all, while the screen animator goes on with
    // real frame time.
    Time::SetTimeScale(0);
    Frames(15);
    // 15 frames are 0.25 s, half of the 0.5 s clip that moves x from 0 to 1.
    EXPECT_NEAR(screen->Owner().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(world->NormalizedTime(), 0);
    Frames(16);
    EXPECT_TRUE(screen->IsInState("Shown"));
    EXPECT_TRUE(world->IsInState("Open"));
    // The time scale is global, so it is put back for whatever runs next.
    Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, AStateLeftAtItsEndShowsItsLastPoseHoweverLongTheFrameThatEndedIt) {
    // A grow that settles back at 1 and then hands over to a state that animates something else: a sped-up animator
    // or a slow frame that jumps past the end must still leave the object at the end's value, whether the handover
    // is at once or a crossfade.
    for (float fade : {0.0f, 0.25f}) {
        SCOPED_TRACE(fade);
        auto c = std::make_shared<AnimatorController>();
        auto grow = std::make_shared<AnimationClip>("Grow");
        // Rises from 1 to 1.7 by 0.5 s, holds until 3 s and returns to 1 at 3.5 s. If the last
        // pose were skipped, the object would be stuck at 1.7.
        grow->AddTrack("", AnimatedProperty::PositionX, Curve({{0, 1}, {0.5f, 1.7f}, {3.0f, 1.7f}, {3.5f, 1}}));
        c->AddState("Grow", grow);
        auto idle = std::make_shared<AnimationClip>("Idle", true);
        idle->length = 1;
        c->AddState("Idle", idle);
        c->AddTransition("Grow", "Idle").AtExitTime(1).Crossfade(fade);
        auto a = Object::Create("Display")->Add<Animator>(c);
        // Each frame of 0.125 s now advances 1.25 s: the steps end at 1.25 and 2.5, both on the
        // plateau, and then at 3.75, past the clip's last key at 3.5.
        a->speed = 10;
        Frame(0.125);
        Frame(0.125);
        EXPECT_NEAR(a->Owner().LocalPosition().x, 1.7f, 1e-4f) << "on the plateau";
        Frame(0.125);
        EXPECT_NEAR(a->Owner().LocalPosition().x, 1.0f, 1e-4f) << "past the end in one step";
        Frame(0.125);
        EXPECT_TRUE(a->IsInState("Idle"));
        EXPECT_NEAR(a->Owner().LocalPosition().x, 1.0f, 1e-4f);
        // Destruction takes effect at the end of a frame, so one more frame runs before the next
        // fade value is tried.
        Destroy(Ref<Object>(&a->Owner()));
        Frame();
    }
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTargetWithoutOvershoot) {
    auto a = Object::Create("Hero")->Add<Animator>(Fighter());
    float previous = 0;
    // The arguments after the target are the damping time and the step's duration. No frame runs
    // here, as each call moves the value by itself.
    a->SetFloat("Speed", 1, 0.1f, 1.0f / 60);
    EXPECT_GT(a->GetFloat("Speed"), 0);
    EXPECT_LT(a->GetFloat("Speed"), 0.2f) << "one step moves only part of the way";
    for (int i = 0; i < 60; ++i) {
        previous = a->GetFloat("Speed");
        a->SetFloat("Speed", 1, 0.1f, 1.0f / 60);
        // Allows equality, because close to the target a step can become too small to change the
        // float.
        ASSERT_GE(a->GetFloat("Speed"), previous);
        ASSERT_LE(a->GetFloat("Speed"), 1);
    }
    EXPECT_GT(a->GetFloat("Speed"), 0.99f);
    a->SetFloat("Speed", -2, 0, 1.0f / 60);
    EXPECT_EQ(a->GetFloat("Speed"), -2) << "no damping time sets it at once";
}

TEST_F(AnimatorTest, ControllerSwapOverrideAndNone) {
    auto base = std::make_shared<AnimatorController>();
    base->AddState("Idle", Clip("IdleClip", true, 1, 1, 1));
    base->AddParameter("Armed", AnimatorParameterType::Bool);
    // The override maps clip names, not state names, to new clips. States and parameters come from
    // the base, so Idle stays Idle and plays FancyIdle.
    auto skin = AnimatorController::Override(base, {{"IdleClip", Clip("FancyIdle", true, 1, 2, 2)}});
    auto other = std::make_shared<AnimatorController>();

    auto o = Object::Create("Hero");
    auto a = o->Add<Animator>(base);
    Frame();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 1);
    a->SetBool("Armed", true);

    a->SetController(skin);
    EXPECT_EQ(a->Controller(), skin);
    EXPECT_TRUE(a->UsesController(*base)) << "an override counts as its base";
    EXPECT_FALSE(a->UsesController(*other));
    EXPECT_FALSE(a->GetBool("Armed")) << "a swap starts afresh";
    Frame();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 2) << "the override's clip plays in the base's state";

    a->SetController(nullptr);
    EXPECT_EQ(a->CurrentState(), "");
    EXPECT_FALSE(a->IsInState("Idle"));
    // Sets a position that neither clip would write, so any leftover animation would show as a
    // change.
    o->SetLocalPosition({9, 0, 0});
    Frame();
    EXPECT_FLOAT_EQ(o->LocalPosition().x, 9) << "without a controller nothing moves";
}

TEST_F(AnimatorTest, ReenablingStartsAfreshUnlessKeptAndDisabledAnimatorsDoNotRun) {
    auto o = Object::Create("Hero");
    auto a = o->Add<Animator>(Fighter());
    a->SetBool("Running", true);
    Frame();
    ASSERT_TRUE(a->IsInState("Run"));
    // Without keepStateOnDisable, switching the object off and on resets the state as well as the
    // parameters.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(a->IsInState("Idle"));
    EXPECT_FALSE(a->GetBool("Running"));

    a->keepStateOnDisable = true;
    a->SetBool("Running", true);
    Frame();
    // Disables only the component this time, not its object; with keepStateOnDisable set, both the
    // state and its time must survive.
    a->SetEnabled(false);
    const float t = a->NormalizedTime();
    Frames(5);
    EXPECT_EQ(a->NormalizedTime(), t);
    a->SetEnabled(true);
    EXPECT_TRUE(a->IsInState("Run"));

    auto sleeper = Object::Create("Sleeper");
    // Deactivated before the animator is added, so the animator has never been active when its
    // parameters are set.
    sleeper->SetActive(false);
    auto s = sleeper->Add<Animator>(Fighter());
    s->SetBool("Running", true);
    EXPECT_TRUE(s->GetBool("Running")) << "an animator that never ran still keeps its parameters";
    s->Play("Attack");
    EXPECT_TRUE(s->IsInState("Attack"));
}

TEST_F(AnimatorTest, TracksFindChildrenAddedAfterTheAnimator) {
    auto clip = std::make_shared<AnimationClip>("Wave", true);
    clip->AddTrack("Hand", AnimatedProperty::PositionY, Curve::Constant(3));
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Wave", clip);
    auto o = Object::Create("Waver");
    o->Add<Animator>(c);
    // Created after the animator but before its first frame, so a track that looked for its target
    // only when the animator was added would miss it.
    auto hand = Object::Create("Hand", o);
    Engine::Frame(1.0 / 60);
    EXPECT_EQ(hand->LocalPosition().y, 3);
}

}  // namespace
}  // namespace platform
