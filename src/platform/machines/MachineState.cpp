/*
 * Builds a state's action list and its transition table, in which an event name occurs at most
 * once.
 */
#include "platform/machines/MachineState.h"

#include "platform/machines/StateMachine.h"

namespace platform {

MachineAction& MachineState::Add(std::unique_ptr<MachineAction> action) {
    MachineAction& raw = *action;
    // The concrete class is not known here, so both frame calls are enabled; one that is not
    // overridden does nothing.
    Attach(std::move(action), detail::kActionAllHooks);
    return raw;
}

void MachineState::Attach(std::unique_ptr<MachineAction> action, std::uint8_t hooks) {
    action->machine_ = machine_;
    action->state_ = this;
    action->hooks_ = hooks;
    actions_.push_back(std::move(action));
    // Comes last because OnPrepare may already use the machine, the state and the variables
    // through the pointers set above.
    machine_->PrepareAction(*actions_.back());
}

MachineState& MachineState::On(std::string event, std::string target) {
    for (Transition& t : transitions_) {
        if (t.event == event) {
            t.target = std::move(target);
            return *this;
        }
    }
    transitions_.push_back({std::move(event), std::move(target)});
    return *this;
}

// The pointer leads into the transition list, so adding a transition can invalidate it.
const std::string* MachineState::TargetOf(std::string_view event) const {
    for (const Transition& t : transitions_) {
        if (t.event == event) return &t.target;
    }
    return nullptr;
}

}  // namespace platform
