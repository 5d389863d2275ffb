#pragma once
// An action: one step of a state's behaviour. The game and content derive their own actions from it. While its
// state is active the machine calls, in the order the state lists its actions:
//   OnPrepare     once, before the machine first enters any state (for every action of every state)
//   OnEnter       when the state is entered
//   OnUpdate      each frame after the components' OnUpdate, until the action finishes
//   OnLateUpdate  each frame after the components' OnLateUpdate, until the action finishes
//   OnExit        when the state is left, the machine is disabled with restartOnEnable, or it is destroyed;
//                 only for an action whose OnEnter was called
// Only a class that overrides OnUpdate or OnLateUpdate is called for it. An action finishes by calling Finish();
// once every action of the state has finished, the state raises its FINISHED event. Events an action sends to its
// own machine wait until the current transition or frame step is over. An exception ends only the call it came from.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/machines/Param.h"
#include "platform/machines/Variables.h"

namespace platform {

class Object;
class StateMachine;
class MachineState;

class MachineAction {
public:
    MachineAction() = default;
    virtual ~MachineAction() = default;
    MachineAction(const MachineAction&) = delete;
    MachineAction& operator=(const MachineAction&) = delete;

    virtual void OnPrepare() {}
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnExit() {}

    /// Marks the action done for this visit of its state: it gets no more frame calls until the state is entered
    /// again. Finishing twice is harmless.
    void Finish();
    bool IsFinished() const { return finished_; }

    StateMachine& Machine() const { return *machine_; }
    MachineState& GetState() const { return *state_; }
    Object& Owner() const;
    Variables& Vars() const;

    /// Reads and writes a parameter against this action's machine variables.
    template <class T>
    T Get(const Param<T>& param) const {
        return param.Get(Vars());
    }
    template <class T, class U>
    void Set(Param<T>& param, U&& value) const {
        param.Set(Vars(), T(std::forward<U>(value)));
    }
    /// "The owner or a chosen object": the owner when the parameter is unset, else its object (which may be gone).
    Ref<Object> OwnerOr(const Param<Ref<Object>>& object) const;
    /// Sends an event to this action's own machine.
    void Send(std::string_view event) const;

    /// The class name without namespaces, for log lines.
    std::string TypeName() const;

private:
    friend class StateMachine;
    friend class MachineState;

    StateMachine* machine_ = nullptr;
    MachineState* state_ = nullptr;
    std::uint8_t hooks_ = 0;  // which frame calls the class overrides
    bool finished_ = false;
    bool entered_ = false;
};

namespace detail {
enum ActionHook : std::uint8_t { kActionUpdate = 1, kActionLateUpdate = 2, kActionAllHooks = 3 };

/// Which frame calls `T` overrides; only those are made.
template <class T>
constexpr std::uint8_t ActionHooksOf() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (MachineAction::*)()>) mask |= kActionUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (MachineAction::*)()>) mask |= kActionLateUpdate;
    return mask;
}

/// A type's name without namespaces.
std::string ShortTypeName(const std::type_info& type);
}  // namespace detail

}  // namespace platform
