#pragma once
// A stock action: on entering, sends an event and finishes. The event goes to the action's own machine, to every
// machine (a broadcast), or to the machines named `machine` on an object (every machine there for an empty name).
// An empty object parameter means the action's owner; an object that is gone sends nothing.
//   state.Do<SendEvent>("Attack");                                  to its own machine
//   state.Do<SendEvent>("FadeIn", SendEvent::To::All);               to every machine
//   state.Do<SendEvent>("Hit", SendEvent::To::Object, Var("Target"), "Health");

#include <string>

#include "platform/machines/MachineAction.h"

namespace platform {

class SendEvent : public MachineAction {
public:
    enum class To { Self, All, Object };

    std::string event;
    To to = To::Self;
    Param<Ref<platform::Object>> object;
    std::string machine;

    explicit SendEvent(std::string name, To where = To::Self, Param<Ref<platform::Object>> target = {},
                       std::string machineName = {})
        : event(std::move(name)), to(where), object(std::move(target)), machine(std::move(machineName)) {}

    void OnEnter() override;
};

}  // namespace platform
