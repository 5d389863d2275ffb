/*
 * Implements the scene tree node: lookups, moves within the tree and world poses. World poses are
 * not stored; each query walks up the parents and combines local values, so moving a parent moves
 * its descendants without an update step. Changes of parent hand ownership over through
 * Lifecycle's Detach and Attach. Hooks run through Lifecycle too, once ActivityChanged has
 * compared the hierarchy state before and after a change, so a caller must read ActiveInHierarchy
 * before it changes anything.
 */
#include "platform/scene/Object.h"

#include <stdexcept>

#include "platform/core/Time.h"
#include "platform/scene/Euler.h"
#include "platform/scene/Lifecycle.h"

namespace platform {

using detail::Lifecycle;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    std::unique_ptr<Object> owned(new Object);
    Object& o = *owned;
    o.name_ = std::move(name);
    o.activeSince_ = Time::FrameCount();
    // A dead parent Ref gives null just like an empty one, so the object is then attached without
    // a parent instead of throwing.
    Lifecycle::Attach(std::move(owned), parent.TryGet(), nullptr);
    return Ref<Object>(&o);
}

// Spelled out because members are destroyed in reverse order of declaration, which would take
// components_ before children_. Components go from last added to first.
Object::~Object() {
    // Children and components go first, deepest first, while this object still exists for their paths.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

bool Object::ActiveInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (!o->activeSelf_ || o->building_) return false;
        // A root counts as active only when it belongs to a scene that is no longer being built.
        if (!o->parent_) return o->scene_ && !o->scene_->building_;
    }
    return false;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = ActiveInHierarchy();
    activeSelf_ = active;
    ActivityChanged(was);
}

void Object::ActivityChanged(bool wasActive) {
    const bool now = ActiveInHierarchy();
    // Switching a child on under an inactive parent gives false before and after, so no hooks run.
    if (IsDoomed() || now == wasActive) return;
    if (now) {
        // Stamped before the hooks run, so an OnEnable that reads ActiveSince sees this frame.
        activeSince_ = Time::FrameCount();
        Lifecycle::Activate(*this);
    } else {
        Lifecycle::Deactivate(*this);
    }
}

bool Object::IsDoomed() const {
    for (const Object* o = this; o; o = o->parent_) {
        if (o->doomed_) return true;
    }
    return false;
}

Scene& Object::GetScene() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    if (!o->scene_) throw std::logic_error("Object " + name_ + " is not in a scene yet");
    return *o->scene_;
}

std::string Object::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void Object::SetParent(Ref<Object> parent, bool keepWorldPose) {
    Object* target = parent.TryGet();
    // A root with an empty target still goes on when it belongs to a scene other than the target
    // one.
    if (target == parent_ && (target || scene_ == &Lifecycle::TargetScene())) return;
    // Checked before Detach, so a throw leaves the tree as it was.
    if (target && (target == this || target->IsChildOf(*this))) {
        throw std::invalid_argument("Cannot put " + Path() + " under itself");
    }
    const bool was = ActiveInHierarchy();
    // The world pose depends on the old parent, so it is read before the move.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    Lifecycle::Attach(Lifecycle::Detach(*this), target, nullptr);
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = target ? target->LossyScale() : glm::vec3(1);
        // Divided per axis: world scale 6 under a parent of scale 2 becomes local scale 3.
        SetLocalScale(scale / parentScale);
    }
    ActivityChanged(was);
}

int Object::ChildCount() const {
    int n = 0;
    for (const auto& c : children_) n += c->doomed_ ? 0 : 1;
    return n;
}

Ref<Object> Object::Child(int index) const {
    if (index < 0) return {};
    for (const auto& c : children_) {
        if (c->doomed_) continue;
        // The index drops only on living children. With A, a doomed B and C, index 1 falls to 0 at
        // A, skips B and returns C.
        if (index-- == 0) return Ref<Object>(c.get());
    }
    return {};
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> out;
    out.reserve(children_.size());
    for (const auto& c : children_) {
        if (!c->doomed_) out.emplace_back(c.get());
    }
    return out;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    int index = 0;
    for (const auto& s : siblings) {
        if (s.get() == this) return index;
        index += s->doomed_ ? 0 : 1;
    }
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
    // Ownership moves out first, since erasing an element that still held the object would destroy
    // it.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    // Clamped to the size without this object: among four siblings the largest index is 3, which
    // appends.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Follows the first living child of each name and never backtracks to a later one of the same
// name. An empty path gives the object itself.
Ref<Object> Object::Find(std::string_view path) const {
    const Object* at = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (const auto& c : at->children_) {
            if (!c->doomed_ && c->name_ == name) {
                next = c.get();
                break;
            }
        }
        if (!next) return {};
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return Ref<Object>(const_cast<Object*>(at));
}

Object& Object::Root() {
    Object* o = this;
    while (o->parent_) o = o->parent_;
    return *o;
}

// Starts at the parent, so an object is not its own child; SetParent tests that case separately.
bool Object::IsChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

void Object::AttachComponent(std::unique_ptr<Component> component, std::uint8_t hooks) {
    Component& c = *component;
    c.owner_ = this;
    c.hooks_ = hooks;
    components_.push_back(std::move(component));
    // On an inactive object no hooks run here. The reference c stays valid because only the owning
    // pointer moved.
    if (ActiveInHierarchy() && !IsDoomed()) Lifecycle::CreateAndEnable(c);
}

// ---- pose ----

glm::vec3 Object::LocalEulerAngles() const {
    return ToEuler(localRotation_);
}
void Object::SetLocalEulerAngles(glm::vec3 degrees) {
    localRotation_ = FromEuler(degrees);
}
glm::vec3 Object::EulerAngles() const {
    return ToEuler(Rotation());
}
void Object::SetEulerAngles(glm::vec3 degrees) {
    SetRotation(FromEuler(degrees));
}

glm::mat4 Object::LocalMatrix() const {
    // Applied to a point from right to left: scale, then rotation, then translation.
    glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Object::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Object::Position() const {
    return parent_ ? glm::vec3(parent_->WorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Object::SetPosition(glm::vec3 world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

glm::quat Object::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Object::SetRotation(glm::quat world) {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

// Multiplies per axis and ignores rotation. Under a parent scaled (2, 1, 1), an unscaled child
// turned 90 degrees about Z still reports 2 on X, though its X axis lies along the parent's
// unstretched Y.
glm::vec3 Object::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void Object::SetForward(glm::vec3 direction) {
    if (glm::dot(direction, direction) < 1e-12f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0, 1, 0)));
}

glm::vec3 Object::TransformPoint(glm::vec3 local) const {
    return glm::vec3(WorldMatrix() * glm::vec4(local, 1));
}

glm::vec3 Object::InverseTransformPoint(glm::vec3 world) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1));
}

void Object::RotateAround(glm::vec3 point, glm::vec3 axis, float degrees) {
    const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point: 90 degrees about Y around the origin takes (1, 0, 0) to (0,
    // 0, -1).
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Object::LookAt(glm::vec3 target, glm::vec3 up) {
    const glm::vec3 direction = target - Position();
    if (glm::dot(direction, direction) < 1e-12f) return;
    glm::vec3 n = glm::normalize(direction);
    // A direction nearly parallel to up leaves the roll undefined. Looking straight up with the
    // default up gives a dot product of 1, so Z takes over.
    if (std::abs(glm::dot(n, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(n, up));
}

void Destroy(Ref<Object> object) {
    // A dead or empty Ref is ignored.
    if (Object* o = object.TryGet()) Lifecycle::MarkDoomed(*o);
}

}  // namespace platform
