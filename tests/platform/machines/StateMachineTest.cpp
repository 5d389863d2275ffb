/*
 * Pins down which transition a machine takes and when it takes it, by comparing the call log and
 * the active state after frames, sends and broadcasts. A send to a machine that is not handling
 * anything is handled before it returns; one made during that machine's own handling waits until
 * the current enter is through, and the expected call lists follow from this. Event data travels
 * through one shared slot, so the cases also check that a waiting event and a later receiver see
 * the values set at the time of the send.
 */
#include "platform/core/Time.h"
#include "platform/machines/MachineFixture.h"
#include "platform/scene/Scene.h"

namespace platform::testing {
namespace {

using Machine = MachineTest;

TEST_F(Machine, TransitionsRunExitsThenEntersAndFinishedWaitsForEveryAction) {
    auto m = MakeMachine("Hero");
    auto& idle = m->State("Idle");
    idle.Do<Probe>("idle.a", 1);
    // Needs three updates against one for idle.a, so frames two and three step idle.b alone and
    // Idle finishes in the third.
    idle.Do<Probe>("idle.b", 3);
    idle.OnFinished("Walk");
    auto& walk = m->State("Walk");
    walk.Do<Probe>("walk");
    walk.On("Hit", "Hurt").On("Die", "Walk");  // a state's own transition beats the global one
    m->State("Hurt").OnFinished("Walk");       // no actions: finished at once
    m->State("Dead").Do<Probe>("dead");
    m->Global("Die", "Dead");
    m->Start("Idle");
    EXPECT_TRUE(m->Check().empty());

    EXPECT_EQ(m->ActiveState(), nullptr) << "the start state is entered before the first frame, not at Add";
    Frame();
    EXPECT_EQ(calls, (Calls{"idle.a.Enter", "idle.b.Enter", "idle.a.Update", "idle.b.Update"}));
    calls.clear();
    Frame();
    Frame();
    // Walk is entered within the third frame but gets no update in it.
    EXPECT_EQ(calls, (Calls{"idle.b.Update", "idle.b.Update", "idle.a.Exit", "idle.b.Exit", "walk.Enter"}))
        << "a finished action gets no frames; FINISHED comes once the last one is done";
    EXPECT_EQ(m->ActiveStateName(), "Walk");

    calls.clear();
    m->Send("Hit");
    EXPECT_EQ(m->ActiveStateName(), "Walk") << "Hurt has no actions, so its FINISHED leads back at once";
    // Leaving Walk, passing Hurt and entering Walk again all happen inside the one Send, with no
    // frame between.
    EXPECT_EQ(calls, (Calls{"walk.Exit", "walk.Enter"}));

    calls.clear();
    m->Send("Die");
    EXPECT_EQ(calls, (Calls{"walk.Exit", "walk.Enter"})) << "the local Die re-enters Walk";
    m->Send("Nothing leads here");
    EXPECT_EQ(m->ActiveStateName(), "Walk");

    EXPECT_TRUE(errors.empty());
}

TEST_F(Machine, TheGlobalTransitionServesStatesWithoutTheirOwn) {
    auto m = MakeMachine("Enemy");
    m->State("Idle").Do<Probe>("idle");
    m->State("Dead").Do<Probe>("dead");
    m->Global("Die", "Dead");
    Frame();
    EXPECT_EQ(m->ActiveStateName(), "Idle") << "without Start the first state added starts";
    m->Send("Die");
    EXPECT_EQ(calls, (Calls{"idle.Enter", "idle.Update", "idle.Exit", "dead.Enter"}));
    m->Send("Die");
    EXPECT_EQ(calls.back(), "dead.Enter") << "a global transition to the active state re-enters it";
}

TEST_F(Machine, CheckNamesEveryUnknownTargetAndTheMachineLogsThemWhenItStarts) {
    auto m = MakeMachine("Enemy", "Brain");
    m->State("Idle").On("Hit", "Hrut");
    m->Global("Die", "Daed");
    m->Start("Idel");
    const auto problems = m->Check();
    ASSERT_EQ(problems.size(), 3u);
    // The problems come in a fixed order: the start state, then the states' own transitions, then
    // the global ones.
    EXPECT_NE(problems[0].find("'Idel'"), std::string::npos);
    EXPECT_NE(problems[1].find("'Hrut'"), std::string::npos);
    EXPECT_NE(problems[2].find("'Daed'"), std::string::npos);
    Frame();
    // Idle exists, but a start state that was named and not found does not fall back to the first
    // state added.
    EXPECT_EQ(m->ActiveState(), nullptr);
    EXPECT_EQ(errors.size(), 4u) << "the three problems and the missing start state";
    // An event can also start a machine that has no state yet, so this send must not log the
    // failed start a second time.
    m->Send("Hit");
    EXPECT_EQ(errors.size(), 4u) << "a missing start state is reported once";
}

TEST_F(Machine, AFinishedOfAStateLeftBeforeItsTurnIsDropped) {
    auto m = MakeMachine("Hero");
    auto& idle = m->State("Idle");
    idle.Do<Probe>("send", 0, [](Probe& p) { p.Send("Hit"); });  // queued behind the rest of the enter
    idle.Do<Probe>("done", 0);                                   // now every action is done: FINISHED is queued
    idle.On("Hit", "Hurt").OnFinished("Wrong");
    // The hurt probe never finishes by itself, so reaching Wrong from here would mean that Hurt
    // had taken the FINISHED queued for Idle.
    m->State("Hurt").Do<Probe>("hurt").GetState().OnFinished("Wrong");
    m->State("Wrong").Do<Probe>("wrong");
    Frame();
    EXPECT_EQ(m->ActiveStateName(), "Hurt");
    EXPECT_EQ(calls, (Calls{"send.Enter", "done.Enter", "send.Exit", "done.Exit", "hurt.Enter", "hurt.Update"}));
}

TEST_F(Machine, EventsSentWhileBusyWaitInOrderEachWithTheDataItWasSentWith) {
    std::vector<float> seen;
    auto m = MakeMachine("Hero");
    m->State("A").Do<Probe>("a", -1, [](Probe& p) {
        // The slot is overwritten between the two sends, so each waiting event has to carry its
        // own copy: b must see 1 and c must see 2, although the slot holds 2 when both are
        // handled.
        EventData::Current().floatValue = 1;
        p.Send("ToB");
        EventData::Current().floatValue = 2;
        p.Send("ToC");
        // Logged ahead of a.Exit, which shows that both sends returned without being handled.
        calls.push_back("a.after sends");
    });
    m->State("A").On("ToB", "B");
    auto note = [&seen](const std::string& id) {
        // The id is captured by value because the argument is gone by the time the probe is
        // entered.
        return [&seen, id](Probe&) {
            seen.push_back(EventData::Current().floatValue);
            calls.push_back(id + " data");
        };
    };
    m->State("B").Do<Probe>("b", -1, note("b")).GetState().On("ToC", "C");
    m->State("C").Do<Probe>("c", -1, note("c"));
    Frame();
    EXPECT_EQ(calls, (Calls{"a.Enter", "a.after sends", "a.Exit", "b.Enter", "b data", "b.Exit", "c.Enter", "c data",
                            "c.Update"}));
    EXPECT_EQ(seen, (std::vector<float>{1, 2}));

    // Outside any handling, a send is handled before it returns and the data is what the sender set.
    m->State("C").On("Damage", "B");
    EventData::Current().floatValue = 12.5f;
    m->Send("Damage");
    EXPECT_EQ(m->ActiveStateName(), "B");
    EXPECT_EQ(seen.back(), 12.5f);
    EXPECT_EQ(EventData::Current().floatValue, 12.5f) << "nothing clears the slot";
}

TEST_F(Machine, EveryReceiverOfABroadcastGetsTheDataItWasSentWith) {
    std::vector<std::string> seen;
    for (const char* name : {"First", "Second"}) {
        auto m = MakeMachine(name);
        m->State("Idle").On("Damage", "Hurt");
        m->State("Hurt").Do<Probe>(name, -1, [&seen](Probe&) {
            seen.push_back(EventData::Current().text);
            // Overwrites the shared slot while the broadcast is still going round, so the second
            // machine sees "sent" only if the data is put back before its turn.
            EventData::Current().text = "changed by a receiver";
        });
    }
    Frame();
    EventData::Current().text = "sent";
    StateMachine::Broadcast("Damage");
    EXPECT_EQ(seen, (std::vector<std::string>{"sent", "sent"}));
}

TEST_F(Machine, MachinesSendingToEachOtherAreHandledAtOnceAndBackSendsWait) {
    auto a = MakeMachine("A", "A");
    auto b = MakeMachine("B", "B");
    a->State("Idle").On("Go", "Busy");
    a->State("Busy").Do<Probe>("a.busy", -1, [b](Probe&) {
        b->Send("Go");  // b is idle: handled inside this call
        calls.push_back("b is " + std::string(b->ActiveStateName()));
    });
    // Taken once the enter of a.busy has returned, which is why "b is Busy" stands before
    // a.busy.Exit in the log.
    a->State("Busy").On("Back", "Done");
    a->State("Done").Do<Probe>("a.done");
    b->State("Idle").On("Go", "Busy");
    b->State("Busy").Do<Probe>("b.busy", -1, [a](Probe&) { a->Send("Back"); });  // a is busy: waits
    Frame();
    a->Send("Go");
    EXPECT_EQ(calls, (Calls{"a.busy.Enter", "b.busy.Enter", "b is Busy", "a.busy.Exit", "a.done.Enter"}));
}

TEST_F(Machine, BroadcastReachesEveryMachineThatTakesEventsInTheOrderMade) {
    auto heroRoot = Object::Create("Hero");
    auto hero = heroRoot->Add<StateMachine>("Hero");
    auto off = MakeMachine("Off", "Off");
    auto hidden = MakeMachine("Hidden", "Hidden");
    auto doomed = MakeMachine("Doomed", "Doomed");
    auto late = MakeMachine("Late", "Late");
    auto kept = MakeMachine("Kept", "Kept");
    // An object kept across scene loads must still be reached by broadcasts, in its place by
    // creation.
    SceneManager::KeepOnLoad(&kept->Owner());
    Ref<StateMachine> made;
    for (auto m : {hero, off, hidden, doomed, late, kept}) {
        const std::string name = m->Name();
        m->State("Idle").On("Fade", "Faded");
        m->State("Faded").Do<Probe>(name);
    }
    // The hero's handling makes a new machine, switches the late one off and broadcasts again.
    hero->State("Faded").Do<Probe>("hero.more", -1, [&](Probe&) {
        made = MakeMachine("Made", "Made");
        // Again reaches this machine before it has run a frame: it enters Idle first and then
        // takes the transition, all within the inner broadcast.
        made->State("Idle").On("Fade", "Faded").On("Again", "Faded");
        made->State("Faded").Do<Probe>("made");
        late->SetEnabled(false);
        StateMachine::Broadcast("Again");
    });
    // Would log kept.again if the inner broadcast arrived after Kept's own Fade; its absence shows
    // that the inner one ran to its end first.
    kept->State("Faded").On("Again", "Again");
    kept->State("Again").Do<Probe>("kept.again");
    // Puts the machines into Idle, so that the ones switched off below have a state to leave.
    Frame();
    off->SetEnabled(false);
    hidden->Owner().SetActive(false);
    // No frame follows, so the ref and the state can still be read at the end, yet the machine
    // must take no Fade.
    Destroy(Ref<Object>(&doomed->Owner()));

    StateMachine::Broadcast("Fade");
    EXPECT_EQ(calls, (Calls{"Hero.Enter", "hero.more.Enter", "made.Enter", "Kept.Enter"}))
        << "the inner broadcast reaches the new machine (not yet Kept, still idle); the outer skips Late and Made";
    EXPECT_EQ(kept->ActiveStateName(), "Faded");
    EXPECT_EQ(made->ActiveStateName(), "Faded") << "a machine not yet started starts when its first event comes";
    EXPECT_EQ(late->ActiveStateName(), "");
    EXPECT_EQ(off->ActiveStateName(), "") << "disabling left the state";
    EXPECT_EQ(doomed->ActiveStateName(), "Idle");
}

}  // namespace
}  // namespace platform::testing
