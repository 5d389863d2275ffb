/*
 * Tests how state machines hold data and act on it: typed variables, parameters, waits, custom
 * actions, operations called by name and events between machines. Apart from the variables test,
 * states are built first and a frame then starts the machine and enters its first state. Actions
 * take their parameters from literals or the machine's variables, and a state whose actions have
 * finished can move on. The tests watch the active state, the variables or the shared calls log. A
 * send from outside is handled at once, without waiting for a frame.
 */
#include "platform/core/Time.h"
#include "platform/machines/Call.h"
#include "platform/machines/CallOperation.h"
#include "platform/machines/EventProxy.h"
#include "platform/machines/MachineFixture.h"
#include "platform/machines/Operations.h"
#include "platform/machines/SendEvent.h"
#include "platform/machines/SetTimeScale.h"
#include "platform/machines/WaitRealSeconds.h"
#include "platform/machines/WaitSeconds.h"

namespace platform::testing {
namespace {

using MachineData = MachineTest;

TEST_F(MachineData, VariablesAreTypedByNameAndParamsReadAndWriteThem) {
    auto m = MakeMachine("Hero", "Perks");
    Variables& vars = m->Vars();
    auto enemy = Object::Create("Enemy");
    vars.Declare<Ref<Object>>("Hit Enemy");
    vars.Declare("Speed", 2.5f);
    vars.Declare("Hits", 3);
    vars.Declare<std::string>("Name", "Bo");
    vars.Declare("Aim", glm::vec3(0, 0, 1));
    vars.Declare("Ready", true);

    EXPECT_FALSE(vars.Get<Ref<Object>>("Hit Enemy"));
    vars.Set("Hit Enemy", enemy);
    EXPECT_EQ(vars.Get<Ref<Object>>("Hit Enemy"), enemy);
    EXPECT_EQ(vars.Get<std::string>("Name"), "Bo");
    EXPECT_EQ(std::get<int>(vars.Get<MachineValue>("Hits")), 3);

    try {
        // The failure line is reached only when nothing was thrown; otherwise the catch checks the
        // message, which names the machine, the variable and both kinds.
        vars.Get<float>("Hits");
        ADD_FAILURE() << "read as the wrong kind";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "machine 'Perks' variable 'Hits' holds a int, not a float");
    }
    try {
        // Differs from the declared name in one capital: names are case-sensitive, and writing
        // does not create a variable.
        vars.Set("Hit enemy", enemy);
        ADD_FAILURE() << "wrote a name never declared";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "machine 'Perks' has no variable 'Hit enemy'");
    }
    // An int is not converted to the variable's float, even when passed as a generic value. Find
    // answers a wrong kind with a null pointer instead of an exception.
    EXPECT_THROW(vars.Set<MachineValue>("Speed", MachineValue(1)), std::invalid_argument);
    EXPECT_EQ(vars.Find<int>("Speed"), nullptr);

    // Three kinds of parameter: bound to a variable by name, holding its own value, and unset.
    // Writing reaches the variable in the first case, replaces the own value in the second and is
    // dropped in the third.
    Param<float> bound = Var("Speed"), plain = 4.0f, none;
    EXPECT_EQ(bound.Get(vars), 2.5f);
    bound.Set(vars, 7);
    EXPECT_EQ(vars.Get<float>("Speed"), 7.0f);
    plain.Set(vars, 5);
    EXPECT_EQ(plain.Get(vars), 5.0f);
    none.Set(vars, 9);
    EXPECT_EQ(none.Get(vars), 0.0f) << "an unset output takes nothing";
    Param<std::string> text = "plain";
    EXPECT_EQ(text.Get(vars), "plain");
    // Binding does not check the kind, since it has just a name and no variables to look in; the
    // mismatch shows when the value is read.
    Param<int> wrong = Var("Speed");
    EXPECT_THROW(wrong.Get(vars), std::invalid_argument);
}

TEST_F(MachineData, FindAndSendToReachMachinesByNameAndAProxySendsToItsMachines) {
    auto rig = Object::Create("Rig");
    auto health = rig->Add<StateMachine>("Enemy Health UI");
    auto perks = rig->Add<StateMachine>("Perks");
    auto child = Object::Create("Child", rig);
    auto below = child->Add<StateMachine>("Perks");
    for (auto m : {health, perks, below}) {
        m->State("Idle").On("Ping", "Pinged");
        m->State("Pinged").Do<Probe>(m->Owner().Name() + "/" + m->Name());
    }
    Frame();
    EXPECT_EQ(StateMachine::Find(*rig, "Perks"), perks);
    // An empty name matches the first machine added to the object.
    EXPECT_EQ(StateMachine::Find(*rig, ""), health);
    EXPECT_FALSE(StateMachine::Find(*rig, "perks"));

    StateMachine::SendTo(*rig, "Perks", "Ping");
    EXPECT_EQ(calls, (Calls{"Rig/Perks.Enter"}));
    calls.clear();
    // The last argument includes the object's children, which the send before this one left alone.
    StateMachine::SendTo(*rig, "Perks", "Ping", true);
    EXPECT_EQ(calls, (Calls{"Child/Perks.Enter"})) << "the rig's own Perks has no Ping from Pinged";

    calls.clear();
    auto proxy = rig->Add<EventProxy>();
    proxy->eventName = "Ping";
    // The empty reference is there to show that sending skips it.
    proxy->machines = {health, Ref<StateMachine>()};
    proxy->SendConfigured();
    EXPECT_EQ(calls, (Calls{"Rig/Enemy Health UI.Enter"}));
}

TEST_F(MachineData, WaitsCountGameOrRealTimeAndTheTimeScaleActionSetsTheScale) {
    auto m = MakeMachine("Hero");
    m->State("Slow").Do<SetTimeScale>(0.0f);
    // Both waits last 0.5 s and run side by side. At scale 0 the game wait gets no time, so
    // reaching Fast rather than Wrong proves that the two clocks are separate.
    m->State("Slow").Do<WaitSeconds>(0.5f, "GameWaitOver");
    // The variable is declared further down, which works because the parameter is read after the
    // machine starts.
    m->State("Slow").Do<WaitRealSeconds>(Var("Real Wait")).finishEvent = "RealWaitOver";
    m->State("Slow").On("GameWaitOver", "Wrong").On("RealWaitOver", "Fast");
    m->Vars().Declare("Real Wait", 0.5f);
    m->State("Fast").Do<SetTimeScale>(1.0f);
    m->State("Fast").Do<WaitSeconds>(0.25f);
    m->State("Fast").OnFinished("Done");
    m->State("Done");
    m->State("Wrong");

    Frame();
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(m->ActiveStateName(), "Slow") << "a third of a second of real time";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(m->ActiveStateName(), "Fast") << "real time ran out while game time stood still, 10 frames ago";
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // The wait in Fast takes 0.25 s, or 15 frames; about 10 have passed, so 10 more are enough.
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(m->ActiveStateName(), "Done");
}

/// A game-style action: the direction from the owner (or a chosen object) to another, kept in a variable; it does
/// not finish while either object is missing.
class Direction : public MachineAction {
public:
    Param<Ref<Object>> from;
    Param<Ref<Object>> to;
    Param<glm::vec3> store;
    static inline int prepared = 0;

    void OnPrepare() override { ++prepared; }
    void OnEnter() override {
        const Ref<Object> a = OwnerOr(from), b = Get(to);
        // Returning without Finish keeps the state waiting, and the objects are not looked at
        // again until the state is re-entered.
        if (!a || !b) return;
        // Stored before finishing, so the result is in place when the state moves on.
        Set(store, b->Position() - a->Position());
        Finish();
    }
};

TEST_F(MachineData, ACustomActionIsPreparedOnceAndWorksThroughItsOwnerAndVariables) {
    auto m = MakeMachine("Hero");
    m->Owner().SetPosition({1, 0, 0});
    auto target = Object::Create("Target");
    target->SetPosition({1, 0, 5});
    m->Vars().Declare<Ref<Object>>("Target");
    m->Vars().Declare<glm::vec3>("Direction");
    auto& aim = m->State("Aim").Do<Direction>();
    aim.to = Var("Target");
    aim.store = Var("Direction");
    m->State("Aim").OnFinished("Aimed").On("Retry", "Aim");
    m->State("Aimed").Do<Direction>();  // prepared too, though never entered
    Frame();
    EXPECT_EQ(Direction::prepared, 2);
    EXPECT_EQ(m->ActiveStateName(), "Aim") << "no target yet: the action holds its state";

    m->Vars().Set("Target", target);
    // Aim leads to itself on Retry, which enters it anew and runs OnEnter with the target now set:
    // (1, 0, 5) - (1, 0, 0) = (0, 0, 5). The action finishes during the send, so Aimed is reached
    // without another frame.
    m->Send("Retry");
    EXPECT_EQ(m->ActiveStateName(), "Aimed");
    EXPECT_EQ(m->Vars().Get<glm::vec3>("Direction"), glm::vec3(0, 0, 5));
    EXPECT_EQ(&aim.Machine(), m.Get());
    EXPECT_EQ(&aim.GetState(), m->FindState("Aim"));
    m->State("Later").Do<Direction>();
    EXPECT_EQ(Direction::prepared, 3) << "an action added after the start is prepared as it is added";
}

// Offers operations of different shapes for registration: an enum argument, const methods with
// results, and a reference to another component.
class Health : public Component {
public:
    float health = 100;
    enum class Kind { Normal, Fire };
    Kind lastKind = Kind::Normal;
    void TakeDamage(float amount, Kind kind) {
        health -= amount;
        lastKind = kind;
    }
    float Current() const { return health; }
    bool Alive() const { return health > 0; }
    void Pull(Ref<Health> other) { other->health = 0; }
};

TEST_F(MachineData, OperationsAreCalledByNameWithArgumentsFromVariablesAndStoreTheirResult) {
    Operations::Register("TakeDamage", &Health::TakeDamage);
    Operations::Register("Current", &Health::Current);
    Operations::Register("Alive", &Health::Alive);
    Operations::Register("Pull", &Health::Pull);
    // A function registered this way gets its arguments unconverted: std::get throws if the first
    // is not a float. The empty MachineValue stands for no result.
    Operations::Register<Health>("Heal", [](Health& h, std::span<const MachineValue> args) {
        h.health += std::get<float>(args[0]);
        return MachineValue();
    });
    EXPECT_TRUE(Operations::Has("Health", "TakeDamage"));

    auto m = MakeMachine("Enemy");
    auto health = m->Owner().Add<Health>();
    auto victim = Object::Create("Victim");
    auto victimHealth = victim->Add<Health>();
    m->Vars().Declare("Damage", 30.0f);
    m->Vars().Declare("Left", 0.0f);
    m->Vars().Declare("Alive", false);
    m->Vars().Declare("Victim", victim);
    auto& hit = m->State("Hit");
    // The plain 1 becomes the enum value Fire. Actions run in the order added, so health goes 100
    // - 30 + 5 = 75 before Current stores it in Left.
    hit.Do<CallOperation>("Health", "TakeDamage", std::vector<Param<MachineValue>>{Var("Damage"), 1});
    hit.Do<CallOperation>("Health", "Heal", std::vector<Param<MachineValue>>{5.0f});
    hit.Do<CallOperation>("Health", "Current", std::vector<Param<MachineValue>>{}, Var("Left"));
    hit.Do<CallOperation>("Health", "Alive", std::vector<Param<MachineValue>>{}, Var("Alive"));
    hit.Do<CallOperation>("Health", "Pull", std::vector<Param<MachineValue>>{Var("Victim")});
    hit.Do<Call>([](MachineAction& a) { calls.push_back("call " + a.Owner().Name()); });
    hit.OnFinished("Done");
    auto& bad = m->State("Done");
    // Three calls that cannot work: a text for a float, an unknown operation and an unknown
    // component. Each logs its own error without keeping the next from running.
    bad.Do<CallOperation>("Health", "TakeDamage", std::vector<Param<MachineValue>>{"ten", 0});
    bad.Do<CallOperation>("Health", "Fly");
    bad.Do<CallOperation>("Armour", "Current");
    Frame();

    EXPECT_EQ(health->health, 75.0f);
    EXPECT_EQ(health->lastKind, Health::Kind::Fire);
    EXPECT_EQ(m->Vars().Get<float>("Left"), 75.0f);
    EXPECT_TRUE(m->Vars().Get<bool>("Alive"));
    EXPECT_EQ(victimHealth->health, 0.0f) << "an object variable passes the component it carries";
    EXPECT_EQ(calls, (Calls{"call Enemy"}));
    EXPECT_EQ(m->ActiveStateName(), "Done") << "each call finished its action";
    ASSERT_EQ(Errors::Count(), 3);
    EXPECT_NE(Errors::Texts()[0].find("argument 1 of Health.TakeDamage must be a float, not a text"),
              std::string::npos);
    EXPECT_NE(Errors::Texts()[1].find("no operation Health.Fly is registered"), std::string::npos);
    EXPECT_NE(Errors::Texts()[2].find("no operation Armour.Current"), std::string::npos);
}

TEST_F(MachineData, TheSendEventActionReachesItsOwnMachineAnotherOrAll) {
    auto target = MakeMachine("Target", "Health");
    target->State("Idle").On("Hit", "Hurt").On("Fade", "Faded");
    target->State("Hurt").Do<Probe>("hurt");
    target->State("Hurt").On("Fade", "Faded");
    target->State("Faded").Do<Probe>("faded");
    auto m = MakeMachine("Hero");
    m->Vars().Declare("Target", Ref<Object>(&target->Owner()));
    m->State("Idle").Do<SendEvent>("Strike", SendEvent::To::Object, Var("Target"), "Health");
    m->State("Idle").Do<SendEvent>("Hit", SendEvent::To::Object, Var("Target"), "Health");
    m->State("Idle").Do<SendEvent>("Go");
    m->State("Idle").On("Go", "Fading");
    // Finds the target in Hurt, which it entered earlier in the same frame, before updates run;
    // that is why no hurt.Update is logged. Fading itself has no transition for Fade, so the
    // sender stays there.
    m->State("Fading").Do<SendEvent>("Fade", SendEvent::To::All);
    Frame();
    EXPECT_EQ(calls, (Calls{"hurt.Enter", "hurt.Exit", "faded.Enter", "faded.Update"}))
        << "Strike leads nowhere, Hit is handled at once, Go waits for the enter to end, then the broadcast";
    EXPECT_EQ(m->ActiveStateName(), "Fading");
}

}  // namespace
}  // namespace platform::testing
