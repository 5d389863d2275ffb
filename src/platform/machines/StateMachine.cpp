/*
 * Runs the machines: events enter a queue and are handled one at a time, each leaving the active
 * state and entering its target. Begin, Step and Send work through Run, whose outermost call alone
 * drains the queue, so nested calls only add to it. Enter and Exit both raise the epoch; loops
 * that call into actions compare it to learn whether the state was left meanwhile. A registry of
 * live machines feeds the frame steps and broadcasts.
 */
#include "platform/machines/StateMachine.h"

#include <algorithm>
#include <exception>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

/// Every machine that exists, in the order made.
std::vector<StateMachine*>& registry() {
    static std::vector<StateMachine*> all;
    return all;
}

std::string Describe(const StateMachine& machine) {
    return "machine '" + machine.Name() + "' on " + machine.Owner().Path();
}

/// Calls one hook of an action; an exception ends only that call. The place is spelt out only when it is needed.
template <class F>
void Invoke(MachineAction& action, const char* hook, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Errors::Report(
            Describe(action.Machine()) + " state '" + action.GetState().Name() + "' " + action.TypeName() + "." + hook,
            e.what());
    } catch (...) {
        Errors::Report(Describe(action.Machine()) + " " + action.TypeName() + "." + hook, "unknown exception");
    }
}

}  // namespace

StateMachine::StateMachine(std::string name) : name_(std::move(name)) {
    vars_.SetOwnerName("machine '" + name_ + "'");
    // The static's initialiser runs only for the first machine made, so the two frame systems are
    // added once and serve all machines.
    static const bool systems = [] {
        Engine::AddSystem(Engine::Stage::AfterUpdate, [] { StepAll(false); });
        Engine::AddSystem(Engine::Stage::LateUpdate, [] { StepAll(true); });
        return true;
    }();
    (void)systems;
    registry().push_back(this);
}

StateMachine::~StateMachine() {
    // The registry holds raw pointers, so a machine must leave it before its memory goes.
    std::erase(registry(), this);
}

void StateMachine::SetName(std::string name) {
    name_ = std::move(name);
    // The variables hold a label built from the name, so a rename has to build it again.
    vars_.SetOwnerName("machine '" + name_ + "'");
}

// ---- the diagram ----

MachineState& StateMachine::State(std::string_view name) {
    if (MachineState* found = FindState(name)) return *found;
    // States are held by pointer, so references handed out earlier stay valid as the list grows.
    states_.push_back(std::make_unique<MachineState>(*this, std::string(name)));
    return *states_.back();
}

MachineState* StateMachine::FindState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s->Name() == name) return s.get();
    }
    return nullptr;
}

StateMachine& StateMachine::Global(std::string event, std::string target) {
    for (MachineState::Transition& t : globals_) {
        if (t.event == event) {
            t.target = std::move(target);
            return *this;
        }
    }
    globals_.push_back({std::move(event), std::move(target)});
    return *this;
}

StateMachine& StateMachine::Start(std::string state) {
    start_ = std::move(state);
    return *this;
}

std::vector<std::string> StateMachine::Check() const {
    std::vector<std::string> problems;
    const std::string who = "machine '" + name_ + "'";
    if (states_.empty()) problems.push_back(who + " has no states");
    // An empty start name is no problem: Begin then takes the first state declared.
    if (!start_.empty() && !FindState(start_)) problems.push_back(who + " starts in unknown state '" + start_ + "'");
    for (const auto& s : states_) {
        for (const MachineState::Transition& t : s->Transitions()) {
            if (!FindState(t.target)) {
                problems.push_back(who + " state '" + s->Name() + "': event '" + t.event +
                                   "' leads to unknown state '" + t.target + "'");
            }
        }
    }
    for (const MachineState::Transition& t : globals_) {
        if (!FindState(t.target)) {
            problems.push_back(who + " global event '" + t.event + "' leads to unknown state '" + t.target + "'");
        }
    }
    return problems;
}

// ---- running ----

std::string_view StateMachine::ActiveStateName() const {
    return active_ ? std::string_view(active_->Name()) : std::string_view();
}

bool StateMachine::TakesEvents() const {
    return IsActiveAndEnabled() && !destroyed_ && !IsDoomed();
}

template <class F>
void StateMachine::Run(F&& work) {
    // A nested call does its work at once and leaves the queue to the outermost call, so events
    // are not handled in the middle of a transition or step.
    if (processing_) {
        work();
        return;
    }
    processing_ = true;
    // Clears the flag even when an exception passes through; left set, it would make later events
    // queue up unhandled and frame steps return at once.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{processing_};
    work();
    Drain();
}

void StateMachine::Drain() {
    while (!queue_.empty()) {
        // Asked again before each event, because handling the previous one may have disabled or
        // destroyed the machine; what is left is dropped.
        if (!TakesEvents()) {
            queue_.clear();
            return;
        }
        // Moved out before handling, since handling can add to the queue or clear it.
        Pending next = std::move(queue_.front());
        queue_.pop_front();
        // Epoch 0 marks an ordinary event, which brings its data into the slot. A FINISHED carries
        // its state's epoch and leaves the slot alone. Say it was queued with epoch 5 behind an
        // event that changes state: Exit makes the epoch 6, Enter 7, and the FINISHED is skipped.
        if (next.epoch != 0) {
            if (next.epoch != epoch_) continue;  // a FINISHED of a state already left
        } else {
            EventData::Current() = std::move(next.data);
        }
        // An event can arrive before the machine has started, or after an earlier start failed;
        // the start state is entered first and then gets the event.
        if (!active_) Begin();
        Handle(next.event);
    }
}

void StateMachine::Send(std::string_view event) {
    Send(event, EventData::Current());
}

void StateMachine::Send(std::string_view event, const EventData& data) {
    // Refused events are lost, not kept for later: neither a disabled machine nor one halted in
    // this frame queues them.
    if (!TakesEvents() || haltedFrame_ == Time::FrameCount()) return;
    queue_.push_back({std::string(event), data, 0});
    if (!processing_) Run([] {});
}

void StateMachine::Begin() {
    Run([this] {
        Prepare();
        // Checked after preparing, because an OnPrepare may have disabled the machine. A machine
        // that is already in a state stays there.
        if (active_ || !TakesEvents()) return;
        // A start name that matches no state gives null; there is no fallback to the first state.
        MachineState* first = start_.empty() ? (states_.empty() ? nullptr : states_.front().get()) : FindState(start_);
        if (!first) {
            // Begin is tried again for later events and enables, so the error is logged only once.
            if (!startReported_) Log::Error(Describe(*this) + " has no start state", Owner().Path());
            startReported_ = true;
            return;
        }
        Enter(*first);
    });
}

void StateMachine::Prepare() {
    if (prepared_) return;
    prepared_ = true;
    for (const std::string& problem : Check()) Log::Error(problem, Owner().Path());
    // An action added by an OnPrepare is prepared as it is attached; walk by index.
    for (std::size_t s = 0; s < states_.size(); ++s) {
        for (std::size_t a = 0; a < states_[s]->actions_.size(); ++a) {
            MachineAction& action = *states_[s]->actions_[a];
            Invoke(action, "OnPrepare", [&] { action.OnPrepare(); });
        }
    }
}

void StateMachine::PrepareAction(MachineAction& action) {
    // Before the machine is prepared nothing happens here, as Prepare will reach the action
    // itself.
    if (prepared_) Invoke(action, "OnPrepare", [&] { action.OnPrepare(); });
}

void StateMachine::Handle(const std::string& event) {
    if (!active_) return;
    const std::string* target = active_->TargetOf(event);
    // The state's own transition wins; the global ones are searched only when it has none for this
    // event.
    if (!target) {
        for (const MachineState::Transition& t : globals_) {
            if (t.event == event) target = &t.target;
        }
    }
    // An event that leads nowhere from here is dropped without a message.
    if (!target) return;
    MachineState* next = FindState(*target);
    if (!next) {
        Log::Error(Describe(*this) + ": event '" + event + "' leads to unknown state '" + *target + "'",
                   Owner().Path());
        return;
    }
    const int frame = Time::FrameCount();
    if (transitionFrame_ != frame) {
        transitionFrame_ = frame;
        transitions_ = 0;
    }
    // Two states without actions that lead to each other on FINISHED would otherwise keep Drain
    // looping forever. With a limit of 10, the tenth transition in a frame is still made and the
    // eleventh is refused.
    if (++transitions_ > kMaxTransitionsPerFrame) {
        Log::Error(Describe(*this) + " made more than " + std::to_string(kMaxTransitionsPerFrame) +
                       " transitions in one frame; it stops in state '" + active_->Name() + "' (event '" + event +
                       "') until the next frame",
                   Owner().Path());
        // Makes Send and RaiseIfAllFinished refuse events for the rest of this frame.
        haltedFrame_ = frame;
        queue_.clear();
        return;
    }
    Exit();
    if (!TakesEvents()) return;  // an OnExit disabled or destroyed the machine
    Enter(*next);
}

void StateMachine::Enter(MachineState& state) {
    active_ = &state;
    // Remembered to recognise this visit. Comparing state pointers would not do, since the same
    // state may have been left and entered again.
    const std::uint64_t epoch = ++epoch_;
    finishedRaised_ = false;
    auto& actions = state.actions_;
    // All flags are reset before the first OnEnter. Otherwise, if the first action finished at
    // once, a second one still marked finished from the last visit would raise FINISHED before it
    // was entered.
    for (auto& a : actions) {
        a->finished_ = false;
        a->entered_ = false;
    }
    // The size is read on each pass, so an action added to this state by an OnEnter is entered
    // too.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        MachineAction& action = *actions[i];
        action.entered_ = true;
        Invoke(action, "OnEnter", [&] { action.OnEnter(); });
        if (epoch_ != epoch) return;  // the machine left the state meanwhile (it was disabled or destroyed)
    }
    // Covers a state without actions, where no Finish call would ever raise the event.
    RaiseIfAllFinished();
}

void StateMachine::Exit() {
    MachineState* state = active_;
    if (!state) return;
    // Cleared before any OnExit runs, so an Exit called from inside one returns at once and a
    // Finish there raises nothing.
    active_ = nullptr;
    ++epoch_;
    auto& actions = state->actions_;
    for (std::size_t i = 0; i < actions.size(); ++i) {
        MachineAction& action = *actions[i];
        // Skips actions not reached because the state was left while it was still being entered.
        if (!action.entered_) continue;
        action.entered_ = false;
        Invoke(action, "OnExit", [&] { action.OnExit(); });
    }
}

void StateMachine::RaiseIfAllFinished() {
    if (!active_ || finishedRaised_) return;
    for (const auto& a : active_->actions_) {
        if (!a->finished_) return;
    }
    // Limits the event to one per visit: the last action may raise it from its OnEnter, and Enter
    // checks again afterwards.
    finishedRaised_ = true;
    if (!TakesEvents() || haltedFrame_ == Time::FrameCount()) return;
    // Tagged with this visit's epoch, so that it counts only while the state is still active.
    queue_.push_back({std::string(MachineState::kFinished), {}, epoch_});
    // An action finished from outside a step or transition, such as by a callback, has no running
    // drain to rely on, so one starts here.
    if (!processing_) Run([] {});
}

void StateMachine::ActionFinished(MachineAction& action) {
    // Only an action of the state now active, entered in this visit, counts.
    if (action.state_ != active_ || !action.entered_) return;
    RaiseIfAllFinished();
}

void StateMachine::Step(bool late) {
    // A step that arrives while this machine is already processing is skipped, not postponed.
    if (!active_ || processing_ || !TakesEvents()) return;
    const std::uint8_t hook = late ? detail::kActionLateUpdate : detail::kActionUpdate;
    Run([&] {
        MachineState& state = *active_;
        const std::uint64_t epoch = epoch_;
        for (std::size_t i = 0; i < state.actions_.size(); ++i) {
            MachineAction& action = *state.actions_[i];
            // Checked at the action's turn, so one finished by an earlier action is skipped in the
            // same step. An action that overrides only OnLateUpdate has hooks 2, and 2 & 1 is 0,
            // so the update step passes it by.
            if (action.finished_ || !(action.hooks_ & hook)) continue;
            if (late) {
                Invoke(action, "OnLateUpdate", [&] { action.OnLateUpdate(); });
            } else {
                Invoke(action, "OnUpdate", [&] { action.OnUpdate(); });
            }
            // The state was left during the call, so its remaining actions must get no more frame
            // calls.
            if (epoch_ != epoch) return;
        }
    });
}

void StateMachine::StepAll(bool late) {
    // A copy, because actions may create or destroy machines during the walk: new ones wait for a
    // later step and destroyed ones fail TryGet.
    std::vector<Ref<StateMachine>> machines(registry().begin(), registry().end());
    for (const Ref<StateMachine>& ref : machines) {
        if (StateMachine* m = ref.TryGet()) m->Step(late);
    }
}

// ---- hooks ----

void StateMachine::OnEnable() {
    // Before OnStart has run, enabling does not start the machine; OnStart will. Later, Begin
    // enters the start state only if disabling left the old one.
    if (componentStarted_) Begin();
}

void StateMachine::OnStart() {
    componentStarted_ = true;
    Begin();
}

void StateMachine::OnDisable() {
    queue_.clear();
    // Without the restart, the active state is kept and goes on when the machine is enabled again,
    // with no new OnEnter.
    if (restartOnEnable) Exit();
}

void StateMachine::OnDestroy() {
    // Set before Exit, so that events sent by an OnExit are refused. Exit does nothing if
    // disabling has already left the state.
    destroyed_ = true;
    queue_.clear();
    Exit();
}

// ---- finding and sending ----

Ref<StateMachine> StateMachine::Find(const Object& object, std::string_view name) {
    for (const Ref<StateMachine>& m : object.GetAll<StateMachine>()) {
        // An empty name matches the first machine on the object.
        if (name.empty() || m->Name() == name) return m;
    }
    return {};
}

void StateMachine::SendTo(const Object& object, std::string_view machine, std::string_view event,
                          bool includeChildren) {
    const auto machines = includeChildren ? object.GetAllInChildren<StateMachine>() : object.GetAll<StateMachine>();
    for (const Ref<StateMachine>& ref : machines) {
        // Checked at its turn, since an earlier receiver may have destroyed this one.
        StateMachine* m = ref.TryGet();
        if (m && (machine.empty() || m->Name() == machine)) m->Send(event);
    }
}

void StateMachine::Broadcast(std::string_view event) {
    std::vector<Ref<StateMachine>> receivers;
    receivers.reserve(registry().size());
    for (StateMachine* m : registry()) {
        // The receivers are settled before anything is sent, so a machine made or enabled by one
        // of them does not get this event.
        if (m->TakesEvents()) receivers.emplace_back(m);
    }
    // Copied once, because handling the event in one receiver can change the slot before the next
    // is reached.
    const EventData data = EventData::Current();
    for (const Ref<StateMachine>& ref : receivers) {
        if (StateMachine* m = ref.TryGet()) m->Send(event, data);
    }
}

std::vector<Ref<StateMachine>> StateMachine::All() {
    return {registry().begin(), registry().end()};
}

}  // namespace platform
