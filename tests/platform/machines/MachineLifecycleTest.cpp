/*
 * Drives machines through frames, direct sends and broadcasts and compares the shared call log
 * with the exact order expected when stepping, disabling, destruction, endless transitions or
 * exceptions come into play. The cases add their states first and then run a frame, which enters
 * the start state, before they disable, send or broadcast. Actions append to one global log, so a
 * case that judges a later part by itself has to clear it in between.
 */
#include "platform/core/Time.h"
#include "platform/machines/MachineFixture.h"

namespace platform::testing {
namespace {

using MachineLifecycle = MachineTest;

/// Records its late frames too.
class LateProbe : public MachineAction {
public:
    void OnUpdate() override { calls.push_back("late.Update"); }
    void OnLateUpdate() override {
        calls.push_back("late.Late");
        // Finishing in the late hook lets the first frame run both hooks, so the second frame
        // shows that a finished action gets neither.
        Finish();
    }
};

/// Never finishes, so its state stays.
class EnterOnly : public MachineAction {
public:
    void OnEnter() override { calls.push_back("enterOnly.Enter"); }
};

class Mover : public Component {
public:
    void OnUpdate() override { calls.push_back("component.Update"); }
    void OnLateUpdate() override { calls.push_back("component.Late"); }
};

TEST_F(MachineLifecycle, ActionsStepAfterTheComponentsFrameAndLateHooksUntilTheyFinish) {
    auto m = MakeMachine("Hero");
    m->Owner().Add<Mover>();
    m->State("Idle").Do<LateProbe>();
    m->State("Idle").Do<EnterOnly>();
    Frame();
    Frame();
    // Within a phase the component comes before the machine's actions, but the first enter comes
    // ahead of both, since the start state is entered before the frame's updates.
    EXPECT_EQ(calls, (Calls{"enterOnly.Enter", "component.Update", "late.Update", "component.Late", "late.Late",
                            "component.Update", "component.Late"}));
}

TEST_F(MachineLifecycle, RestartOnEnableEntersTheStartStateAgainOtherwiseItPausesWhereItWas) {
    for (const bool restart : {true, false}) {
        calls.clear();
        auto m = MakeMachine(restart ? "Restarts" : "Pauses");
        m->restartOnEnable = restart;
        // Finishes on entering, so the first frame already goes from Idle on to Walk and gives
        // walk its first update.
        m->State("Idle").Do<Probe>("idle", 0);
        m->State("Idle").OnFinished("Walk");
        m->State("Walk").Do<Probe>("walk");
        Frame();
        m->SetEnabled(false);
        // Neither this send nor the frame after it may add a call while the machine is disabled.
        m->Send("Ignored");
        Frame();
        m->SetEnabled(true);
        Frame();
        if (restart) {
            EXPECT_EQ(calls, (Calls{"idle.Enter", "idle.Exit", "walk.Enter", "walk.Update", "walk.Exit", "idle.Enter",
                                    "idle.Exit", "walk.Enter", "walk.Update"}));
        } else {
            EXPECT_EQ(calls, (Calls{"idle.Enter", "idle.Exit", "walk.Enter", "walk.Update", "walk.Update"}));
        }
        // The same through the object's active flag.
        calls.clear();
        m->Owner().SetActive(false);
        m->Owner().SetActive(true);
        // No frame runs between the two switches and this check, so a restarting machine leaves
        // and re-enters inside them, while a pausing one logs nothing.
        EXPECT_EQ(calls, restart ? (Calls{"walk.Exit", "idle.Enter", "idle.Exit", "walk.Enter"}) : Calls{});
        // The destruction completes in the following frame and can log an exit, which the clear at
        // the top of the loop drops.
        Destroy(Ref<Object>(&m->Owner()));
        Frame();
    }
}

TEST_F(MachineLifecycle, DisablingDuringAnEnterStopsTheWalkAndExitsOnlyWhatWasEntered) {
    auto m = MakeMachine("Hero");
    m->State("Idle").On("Die", "Dead");
    auto& dead = m->State("Dead");
    dead.Do<Probe>("first", -1, [](Probe& p) {
        p.Send("Queued");
        p.Owner().SetActive(false);
    });
    // Comes after the action that switches the object off, so it is not entered and must not be
    // exited either.
    dead.Do<Probe>("second");
    // Would bring the machine back to Idle if the queued event survived the disabling.
    dead.On("Queued", "Idle");
    Frame();
    m->Send("Die");
    EXPECT_EQ(calls, (Calls{"first.Enter", "first.Exit"}));
    EXPECT_EQ(m->ActiveState(), nullptr) << "the queued event went with the disabling";
    Frame();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MachineLifecycle, AMachineDestroyedWhileHandlingTakesNoMoreEventsAndLeavesItsStateOnce) {
    auto m = MakeMachine("Enemy");
    auto other = MakeMachine("Other");
    m->State("Idle").On("Die", "Dead");
    m->State("Dead").Do<Probe>("dead", -1, [](Probe& p) {
        Destroy(Ref<Object>(&p.Owner()));
        p.Send("Again");
        StateMachine::Broadcast("Die");
    });
    // Both events would lead out of Dead if they were taken, so staying there with a single exit
    // shows that they were dropped.
    m->State("Dead").On("Again", "Idle").On("Die", "Idle");
    other->State("Idle").On("Die", "Dead");
    other->State("Dead").Do<Probe>("other.dead");
    Frame();
    StateMachine::Broadcast("Die");
    EXPECT_EQ(calls, (Calls{"dead.Enter", "other.dead.Enter"}))
        << "the doomed machine drops its own sends; the nested broadcast still reaches the other machine";
    EXPECT_EQ(m->ActiveStateName(), "Dead");
    // Until this frame the destroyed machine keeps its state and its ref; in it, the machine gets
    // no update any more, only its exit.
    Frame();
    EXPECT_FALSE(m);
    EXPECT_EQ(calls, (Calls{"dead.Enter", "other.dead.Enter", "other.dead.Update", "dead.Exit"}));
    StateMachine::Broadcast("Die");
    EXPECT_EQ(StateMachine::All().size(), 1u);
    EXPECT_EQ(Errors::Count(), 0);
}

TEST_F(MachineLifecycle, TheLoopGuardStopsAMachineForTheRestOfTheFrame) {
    auto m = MakeMachine("Hero", "Spinner");
    int enters = 0;
    m->State("Spin").Do<Probe>("spin", 0, [&enters](Probe&) { ++enters; });
    // Spin finishes on entering and leads to itself, so without a limit the first frame would not
    // end.
    m->State("Spin").OnFinished("Spin");
    Frame();
    EXPECT_EQ(enters, StateMachine::kMaxTransitionsPerFrame + 1) << "the start, then the transitions allowed";
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'Spinner'"), std::string::npos);
    EXPECT_NE(errors[0].find("more than 100 transitions"), std::string::npos);
    m->Send("Anything");
    EXPECT_EQ(errors.size(), 1u) << "events are dropped quietly for the rest of the frame";

    // Two machines that keep sending to each other: the first past its limit stops, which ends the exchange.
    calls.clear();
    errors.clear();
    auto ping = MakeMachine("Ping", "Ping");
    auto pong = MakeMachine("Pong", "Pong");
    for (const auto& pair : {std::pair{ping, pong}, std::pair{pong, ping}}) {
        const Ref<StateMachine> self = pair.first, peer = pair.second;
        self->State("Idle").On("Ball", "Hit");
        // The peer handles this inside the sender's enter, while its answer finds the sender busy
        // and waits there, so the exchange goes round in one machine's handling instead of nesting
        // deeper.
        self->State("Hit").Do<Probe>(self->Name(), -1, [peer](Probe&) { peer->Send("Ball"); });
        self->State("Hit").On("Ball", "Hit");
    }
    Frame();
    ping->Send("Ball");
    EXPECT_EQ(errors.size(), 1u);
    // A re-entry of Hit logs an exit and an enter, so 100 transitions of one machine make about
    // 200 calls and both machines together stay within 400.
    EXPECT_GE(calls.size(), 2u * StateMachine::kMaxTransitionsPerFrame);
    EXPECT_LE(calls.size(), 4u * StateMachine::kMaxTransitionsPerFrame);
    Frame();  // a new frame: both take events again
    calls.clear();
    errors.clear();
    ping->Send("Ball");
    EXPECT_GE(calls.size(), 2u * StateMachine::kMaxTransitionsPerFrame);
    EXPECT_LE(calls.size(), 4u * StateMachine::kMaxTransitionsPerFrame);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(MachineLifecycle, AnExceptionInAnActionEndsOnlyThatCallAndNamesThePlace) {
    class Throws : public MachineAction {
    public:
        void OnEnter() override { throw std::runtime_error("bad enter"); }
    };
    auto m = MakeMachine("Hero", "Brain");
    m->State("Idle").Do<Throws>();
    // Its enter in the log shows that the walk over the state's actions goes on past the one that
    // threw.
    m->State("Idle").Do<Probe>("after", 0);
    m->State("Idle").On("Go", "Walk");
    m->State("Walk").Do<Probe>("walk");
    Frame();
    EXPECT_EQ(calls, (Calls{"after.Enter"}));
    ASSERT_EQ(Errors::Count(), 1);
    EXPECT_NE(Errors::Texts()[0].find("bad enter"), std::string::npos);
    EXPECT_NE(Errors::Texts()[0].find("machine 'Brain' on Hero state 'Idle' Throws.OnEnter"), std::string::npos);
    m->Send("Go");
    EXPECT_EQ(m->ActiveStateName(), "Walk");
}

}  // namespace
}  // namespace platform::testing
