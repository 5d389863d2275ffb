/*
 * Holds the component's side of the life cycle: its switch, its routines and its request to be
 * destroyed. The hooks themselves are called by Lifecycle, and enableCalled_ is the state both
 * share.
 */
#include "platform/scene/Component.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/scene/Lifecycle.h"
#include "platform/scene/Object.h"

namespace platform {

// Clears the component's raw pointers from the hook lists, which a frame walk would otherwise
// follow into freed memory.
Component::~Component() {
    detail::Lifecycle::Unregister(*this);
    detail::Scheduler::StopAll(this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before OnCreate, or under an inactive object, only the flag changes; Lifecycle::Activate
    // reads it when the object becomes active.
    if (!created_ || doomed_ || !owner_->ActiveInHierarchy() || owner_->IsDoomed()) return;
    if (enabled && !enableCalled_) {
        detail::Lifecycle::Enable(*this);
    } else if (!enabled && enableCalled_) {
        detail::Lifecycle::Disable(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    // Already true inside OnEnable and already false inside OnDisable.
    return enableCalled_;
}

bool Component::IsDoomed() const {
    return doomed_ || owner_->IsDoomed();
}

std::string SimpleTypeName(const char* compilerName) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(compilerName, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : compilerName;
    std::free(demangled);
    // Template arguments go first, since they may hold "::" themselves:
    // "platform::Pool<platform::Mesh>" becomes "platform::Pool", then "Pool".
    if (auto template_ = name.find('<'); template_ != std::string::npos) name.resize(template_);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

std::string Component::TypeName() const {
    return SimpleTypeName(typeid(*this).name());
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return detail::StartRoutineFor(std::move(routine), Ref<Component>(this), true);
}

void Component::StopRoutine(RoutineHandle handle) {
    detail::Scheduler::Stop(handle.id);
}

void Component::StopAllRoutines() {
    detail::Scheduler::StopAll(this);
}

void Destroy(Ref<Component> component) {
    if (Component* c = component.TryGet()) detail::Lifecycle::MarkDoomed(*c);
}

}  // namespace platform
