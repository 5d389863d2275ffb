/*
 * Links an action to the machine it was attached to and gives it a readable type name. The machine
 * pointer is null until a state attaches the action, so apart from finishing and naming, these
 * calls need an attached action and cannot be used in its constructor.
 */
#include "platform/machines/MachineAction.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/machines/StateMachine.h"

namespace platform {

void MachineAction::Finish() {
    if (finished_) return;
    // Set before the machine is told, because the machine then checks the flags of all the state's
    // actions. If the machine is idle, the transition, with this action's OnExit, can run before
    // this call returns.
    finished_ = true;
    if (machine_) machine_->ActionFinished(*this);
}

Object& MachineAction::Owner() const {
    return machine_->Owner();
}

Ref<Object> MachineAction::OwnerOr(const Param<Ref<Object>>& object) const {
    // Only an unset parameter falls back to the owner; one holding an empty Ref yields that empty
    // Ref.
    return object.IsNone() ? Ref<Object>(Owner()) : Get(object);
}

Variables& MachineAction::Vars() const {
    return machine_->Vars();
}

void MachineAction::Send(std::string_view event) const {
    machine_->Send(event);
}

std::string MachineAction::TypeName() const {
    return detail::ShortTypeName(typeid(*this));
}

std::string detail::ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc, so it is copied into a string and then freed; if
    // demangling fails, the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    if (auto angle = name.find('<'); angle != std::string::npos) {
        // Keep template arguments whole; strip only the namespaces of the class itself.
        const auto colon = name.rfind("::", angle);
        // Searching back from the '<' turns "platform::Param<platform::Object>" into
        // "Param<platform::Object>"; a search from the end would leave "Object>".
        return colon == std::string::npos ? name : name.substr(colon + 2);
    }
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

}  // namespace platform
