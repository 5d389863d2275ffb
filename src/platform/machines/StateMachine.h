#pragma once
// A state machine: a named component that runs one state at a time. An object may carry several, told apart by
// name. Content builds a machine like its diagram, with hooks held back:
//   auto machine = body->Add<StateMachine>("Behaviour");
//   machine->Vars().Declare<Ref<Object>>("Target");
//   auto& idle = machine->State("Idle");
//   idle.Do<WaitSeconds>(2.0f);
//   idle.OnFinished("Chase").On("Hit", "Hurt");
//   machine->Global("Die", "Dead");
//   machine->Start("Idle");
//
// Running. The machine enters its start state before its first frame (or at the first event it gets, if sooner);
// each frame the engine steps the active state's unfinished actions after the components' OnUpdate, and again after
// their OnLateUpdate. An event is looked up in the active state's transitions, then in the global ones; an event
// that leads nowhere is dropped. A transition runs the old state's OnExit calls, then the new state's OnEnter calls;
// leading to the active state itself leaves and enters it again.
//
// Sending is synchronous: Send handles the event before it returns. Events sent to a machine while it is in a
// transition or a frame step (by its own actions, or by code they call) wait in its queue and are handled in the
// order sent, each with the event data it was sent with, once the current one is done. A state's FINISHED waits
// in the same queue and is dropped if the state is left first. A machine that makes more than
// kMaxTransitionsPerFrame transitions in one frame logs an error and drops its events until the next frame.
//
// Only an enabled machine on an active object that is not being destroyed takes events. Disabling a machine
// drops its queue; with restartOnEnable (the default) it also leaves its state, and the next enabling enters the
// start state again; otherwise it pauses in its state and goes on from there. Variables keep their values.
// Destroying a machine leaves its state.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/machines/EventData.h"
#include "platform/machines/MachineState.h"
#include "platform/machines/Variables.h"
#include "platform/scene/Component.h"

namespace platform {

class StateMachine : public Component {
public:
    static constexpr int kMaxTransitionsPerFrame = 100;

    explicit StateMachine(std::string name = "FSM");
    ~StateMachine() override;

    // Wired by content.
    bool restartOnEnable = true;

    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    // ---- the diagram ----
    /// The state with this name, added when it is new.
    MachineState& State(std::string_view name);
    MachineState* FindState(std::string_view name) const;
    const std::vector<std::unique_ptr<MachineState>>& States() const { return states_; }
    /// From any state, `event` leads to `target`; a state's own transition for the event comes first.
    StateMachine& Global(std::string event, std::string target);
    const std::vector<MachineState::Transition>& GlobalTransitions() const { return globals_; }
    /// The state entered first; without one, the first state added.
    StateMachine& Start(std::string state);
    const std::string& StartState() const { return start_; }
    /// What is wrong with the diagram: no states, an unknown start state, transitions to unknown states. Empty when
    /// sound. The machine logs these as errors when it first starts.
    std::vector<std::string> Check() const;

    Variables& Vars() { return vars_; }
    const Variables& Vars() const { return vars_; }

    // ---- running ----
    /// The active state, or null before the start and while the machine is stopped.
    MachineState* ActiveState() const { return active_; }
    /// The active state's name, or empty.
    std::string_view ActiveStateName() const;
    /// Handles `event` now, or queues it while the machine is busy; ignored by a machine that takes no events.
    void Send(std::string_view event);
    /// The same, with `data` in place of what the shared slot holds now.
    void Send(std::string_view event, const EventData& data);
    /// Whether the machine takes events now.
    bool TakesEvents() const;

    /// The machine with this name on the object (any machine for an empty name); empty when there is none.
    static Ref<StateMachine> Find(const Object& object, std::string_view name);
    /// Sends `event` to the machines called `machine` on the object (every machine for an empty name), and on the
    /// active objects below it when `includeChildren`. Like Broadcast, every receiver gets the event data as it was
    /// when the call began, whatever an earlier receiver put in the slot.
    static void SendTo(const Object& object, std::string_view machine, std::string_view event,
                       bool includeChildren = false);
    /// Sends `event` to every machine of the loaded scenes that takes events when the broadcast begins, in the order
    /// the machines were made. A machine made during the broadcast does not get it; one that stops taking events
    /// before its turn is skipped.
    static void Broadcast(std::string_view event);
    /// Every machine that exists, in the order made.
    static std::vector<Ref<StateMachine>> All();

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class MachineAction;
    friend class MachineState;

    struct Pending {
        std::string event;
        EventData data;
        std::uint64_t epoch = 0;  // for FINISHED: the state visit it belongs to
    };

    template <class F>
    void Run(F&& work);
    void Drain();
    void Begin();
    void Prepare();
    void Handle(const std::string& event);
    void Enter(MachineState& state);
    void Exit();
    void RaiseIfAllFinished();
    void ActionFinished(MachineAction& action);
    void Step(bool late);
    void PrepareAction(MachineAction& action);
    static void StepAll(bool late);

    std::string name_;
    Variables vars_;
    std::vector<std::unique_ptr<MachineState>> states_;
    std::vector<MachineState::Transition> globals_;
    std::string start_;

    MachineState* active_ = nullptr;
    std::uint64_t epoch_ = 0;  // changes at every enter and exit, so a walk of actions sees that its state is gone
    std::deque<Pending> queue_;
    bool processing_ = false;
    bool prepared_ = false;
    bool componentStarted_ = false;
    bool destroyed_ = false;
    bool finishedRaised_ = false;
    bool startReported_ = false;
    int transitionFrame_ = -1;
    int transitions_ = 0;
    int haltedFrame_ = -1;
};

}  // namespace platform
