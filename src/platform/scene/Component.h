#pragma once
// A component: behaviour attached to an object. The engine calls its hooks in a fixed life cycle:
//   OnCreate   once, when its object is first active in the hierarchy (at once, before the caller goes on)
//   OnEnable   each time it becomes active and enabled
//   OnStart    once, before its first frame hook, after all the OnCreate and OnEnable calls of its batch
//   OnFixedUpdate, OnUpdate, OnLateUpdate   per fixed step and per frame, only for components that override them
//   OnTriggerEnter/Stay/Exit   contacts of its object's trigger colliders
//   OnDisable  when it stops being active and enabled (also before OnDestroy)
//   OnDestroy  once, at the end of the frame it was destroyed in, if it was ever created
//   OnApplicationPause, OnApplicationQuit   the app's pause, resume and quit; at quit no other hook runs
// An inactive object's components get no hook (but OnDestroy) and can still be called. An exception in a hook ends
// only that hook.

#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace platform {

class Object;
class Collider;

namespace detail {
struct Lifecycle;
enum HookBit : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4 };
}  // namespace detail

class Component : public Tracked {
public:
    Component() = default;
    ~Component() override;

    Object& Owner() const { return *owner_; }

    /// The component's own switch; its hooks run only while it is enabled and its object active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// Destroyed this frame, itself or with its object; it goes at the end of the frame.
    bool IsDoomed() const;

    /// The class name without namespaces, for log lines.
    std::string TypeName() const;

    // Routines of this component; they end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

private:
    friend class Object;
    friend struct detail::Lifecycle;

    Object* owner_ = nullptr;
    std::uint8_t hooks_ = 0;  // which per-frame hooks the class overrides
    bool enabled_ = true;
    bool created_ = false;       // OnCreate has run
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not since
    bool started_ = false;       // OnStart has run
    bool doomed_ = false;        // destroyed this frame
    std::int32_t hookIndex_[3] = {-1, -1, -1};
};

namespace detail {
/// Which per-frame hooks `T` overrides; only those put a component on a hook list.
template <class T>
constexpr std::uint8_t HookMaskOf() {
    std::uint8_t mask = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>) mask |= kUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnLateUpdate), void (Component::*)()>) mask |= kLateUpdate;
    if constexpr (!std::is_same_v<decltype(&T::OnFixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
    return mask;
}
}  // namespace detail

/// A class name without namespaces ("ProfileManager"), from its compiler name.
std::string SimpleTypeName(const char* compilerName);
template <class T>
std::string TypeNameOf() {
    return SimpleTypeName(typeid(T).name());
}

/// Marks a component for destruction at the end of the frame.
void Destroy(Ref<Component> component);

}  // namespace platform
