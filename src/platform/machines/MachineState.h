#pragma once
// A state of a machine: its actions, in order, and its transitions, each an event name leading to a state name.
// States are made by StateMachine::State and read like their diagram:
//   auto& idle = machine->State("Idle");
//   idle.Do<MoveTowardTarget>(Var("Target"));
//   idle.On("Hit", "Hurt").OnFinished("Attack");
// A target is named, so it may be declared later; StateMachine::Check lists targets that never were.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/machines/MachineAction.h"

namespace platform {

class StateMachine;

class MachineState {
public:
    /// The event a state raises once all its actions have finished (at once for a state without actions).
    static constexpr std::string_view kFinished = "FINISHED";

    struct Transition {
        std::string event;
        std::string target;
    };

    const std::string& Name() const { return name_; }
    StateMachine& Machine() const { return *machine_; }

    /// Adds an action built from `args` and returns it, so that its fields can be wired.
    template <class T, class... Args>
    T& Do(Args&&... args) {
        static_assert(std::is_base_of_v<MachineAction, T>, "a state's actions derive from MachineAction");
        auto action = std::make_unique<T>(std::forward<Args>(args)...);
        T& raw = *action;
        Attach(std::move(action), detail::ActionHooksOf<T>());
        return raw;
    }
    /// Adds an action made elsewhere; it gets both frame calls.
    MachineAction& Add(std::unique_ptr<MachineAction> action);

    /// `event` leads to the state `target`; naming an event again replaces its target.
    MachineState& On(std::string event, std::string target);
    MachineState& OnFinished(std::string target) { return On(std::string(kFinished), std::move(target)); }

    const std::vector<std::unique_ptr<MachineAction>>& Actions() const { return actions_; }
    const std::vector<Transition>& Transitions() const { return transitions_; }
    /// The target of this state's own transition for `event`, or null.
    const std::string* TargetOf(std::string_view event) const;

    MachineState(StateMachine& machine, std::string name) : machine_(&machine), name_(std::move(name)) {}
    MachineState(const MachineState&) = delete;
    MachineState& operator=(const MachineState&) = delete;

private:
    friend class StateMachine;
    void Attach(std::unique_ptr<MachineAction> action, std::uint8_t hooks);

    StateMachine* machine_;
    std::string name_;
    std::vector<std::unique_ptr<MachineAction>> actions_;
    std::vector<Transition> transitions_;
};

}  // namespace platform
