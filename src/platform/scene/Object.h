#pragma once
// A scene object: a named node of the scene tree with a tag, a layer, an active flag, a local pose and its
// components. Scenes own their root objects, objects own their children and components; everything else holds a
// Ref. The active flag is the object's own; an object is active in the hierarchy when it and all its ancestors
// are. Destroy takes effect at the end of the frame: until then references work, but child walks and searches skip
// the object.
//
// Poses: Y is up, Z forward; rotations are quaternions, Euler angles are degrees applied Z, then X, then Y (the
// conversion of platform/scene/Euler.h).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Scene;
struct Template;
namespace detail {
struct TemplateBuilder;
}

class Object final : public Tracked {
public:
    /// Creates an active object under `parent`, or as a root of the scene being built or the active scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    /// Activating runs the subtree's OnCreate (first time) and OnEnable hooks before returning; deactivating runs
    /// its OnDisable hooks and ends its routines.
    void SetActive(bool active);
    /// The frame since which the object has stood as it is: its creation, or the last time it became active in
    /// the hierarchy (an ancestor's activation is that ancestor's).
    int ActiveSince() const { return activeSince_; }

    /// Destroyed this frame (itself or an ancestor); walks and searches skip it.
    bool IsDoomed() const;
    Scene& GetScene() const;
    /// "Root/Child/Grandchild", for log lines.
    std::string Path() const;

    // The tree. Child walks skip doomed children and include inactive ones.
    Ref<Object> Parent() const { return Ref<Object>(parent_); }
    /// Moves the object under `parent` (a root of the active scene when empty). Keeps the local pose unless
    /// `keepWorldPose`. Runs enable or disable hooks when that changes whether it is active.
    void SetParent(Ref<Object> parent, bool keepWorldPose = false);
    int ChildCount() const;
    Ref<Object> Child(int index) const;
    std::vector<Ref<Object>> Children() const;
    /// Calls `f(Object&)` for each child that is not doomed, in order, making no list. `f` must not add, remove or
    /// reorder this object's children.
    template <class F>
    void ForEachChild(F&& f) const {
        for (const auto& c : children_) {
            if (!c->doomed_) f(*c);
        }
    }
    int SiblingIndex() const;
    /// Moves the object among its siblings; the index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// A descendant by a path of names, "Panel/Button"; empty when missing.
    Ref<Object> Find(std::string_view path) const;
    Object& Root();
    bool IsChildOf(const Object& ancestor) const;

    // Components.
    /// Adds a component; when the object is active its OnCreate and OnEnable run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args);
    template <class T>
    Ref<T> Get() const;
    template <class T>
    std::vector<Ref<T>> GetAll() const;
    /// On this object or below it, depth first; inactive objects only when asked.
    template <class T>
    Ref<T> GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The template this object was built from (roots of instances only), or null.
    const Template* FromTemplate() const { return template_; }

    // Pose.
    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(glm::vec3 p) { localPosition_ = p; }
    glm::quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(glm::quat q) { localRotation_ = glm::normalize(q); }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(glm::vec3 s) { localScale_ = s; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    glm::vec3 Position() const;
    void SetPosition(glm::vec3 world);
    glm::quat Rotation() const;
    void SetRotation(glm::quat world);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void SetForward(glm::vec3 direction);

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 TransformPoint(glm::vec3 local) const;
    glm::vec3 InverseTransformPoint(glm::vec3 world) const;
    glm::vec3 TransformDirection(glm::vec3 local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(glm::vec3 world) const { return glm::inverse(Rotation()) * world; }

    void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns about a world axis through a world point.
    void RotateAround(glm::vec3 point, glm::vec3 axis, float degrees);
    /// Turns the forward axis toward a world point; a point at the object's own position changes nothing.
    void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

    ~Object() override;

private:
    friend class Scene;
    friend struct detail::Lifecycle;
    friend struct detail::TemplateBuilder;
    friend void Destroy(Ref<Object>);
    Object() = default;

    void AttachComponent(std::unique_ptr<Component> component, std::uint8_t hooks);
    /// Runs the enable or disable hooks that a change of the active flag or the parent calls for.
    void ActivityChanged(bool wasActive);
    template <class T>
    void Collect(std::vector<Ref<T>>& out, bool includeInactive, bool first) const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    int activeSince_ = 0;
    bool doomed_ = false;
    bool building_ = false;  // a template is being built under this root; no hooks until it is done
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;  // for roots
    const Template* template_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
};

/// Marks an object and everything under it for destruction at the end of the frame.
void Destroy(Ref<Object> object);

// ---- templates of Object ----

template <class T, class... Args>
Ref<T> Object::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component), detail::HookMaskOf<T>());
    return Ref<T>(raw);
}

template <class T>
Ref<T> Object::Get() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->doomed_) return Ref<T>(t);
    }
    return {};
}

template <class T>
std::vector<Ref<T>> Object::GetAll() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->doomed_) out.emplace_back(t);
    }
    return out;
}

template <class T>
void Object::Collect(std::vector<Ref<T>>& out, bool includeInactive, bool first) const {
    if (doomed_ || (!includeInactive && !ActiveInHierarchy())) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->doomed_) {
            out.emplace_back(t);
            if (first) return;
        }
    }
    for (const auto& child : children_) {
        child->Collect(out, includeInactive, first);
        if (first && !out.empty()) return;
    }
}

template <class T>
Ref<T> Object::GetInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    Collect(out, includeInactive, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> Object::GetAllInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
Ref<T> Object::GetInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (auto found = o->Get<T>()) return found;
    }
    return {};
}

}  // namespace platform
