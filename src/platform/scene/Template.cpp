/*
 * Turns a template into a live object tree and keeps templates by path. The Instantiate overloads
 * all end in TemplateBuilder::Build, which creates the root, runs the builder, applies a copied
 * local state and then a world pose, and activates the root last. Each root stores the address of
 * its template, which is what a later copy is built from.
 */
#include "platform/scene/Template.h"

#include <map>
#include <stdexcept>

#include "platform/scene/Lifecycle.h"

namespace platform {

struct Pose;
namespace detail {
struct TemplateBuilder {
    static Ref<Object> Build(const Template& t, Ref<Object> parent, const Pose* world, const Object* copyOf);
};
}  // namespace detail

namespace {

// std::less<> lets Find look up a string_view without building a std::string.
std::map<std::string, Template, std::less<>>& registry() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

}  // namespace

struct Pose {
    glm::vec3 position;
    glm::quat rotation;
};

// Builds the tree with hooks held back, places it, and only then lets its hooks run.
Ref<Object> detail::TemplateBuilder::Build(const Template& t, Ref<Object> parent, const Pose* world,
                                           const Object* copyOf) {
    Ref<Object> root = Object::Create(t.name, parent);
    Object& o = *root;
    o.template_ = &t;
    o.building_ = true;
    try {
        if (t.build) t.build(o);
    } catch (...) {
        o.building_ = false;
        // Create already received the parent, so a half-built root is detached before the
        // exception reaches the caller.
        detail::Lifecycle::Detach(o).reset();
        throw;
    }
    if (copyOf) {
        o.SetLocalPosition(copyOf->LocalPosition());
        o.SetLocalRotation(copyOf->LocalRotation());
        o.SetLocalScale(copyOf->LocalScale());
        o.activeSelf_ = copyOf->ActiveSelf();
    }
    // Comes after the copied state, so a world pose replaces the copied position and rotation
    // while the copied local scale stays.
    if (world) {
        o.SetPosition(world->position);
        o.SetRotation(world->rotation);
    }
    o.building_ = false;
    if (o.ActiveInHierarchy()) detail::Lifecycle::Activate(o);
    return root;
}

namespace {

using detail::TemplateBuilder;

const Template& TemplateOf(const Ref<Object>& original) {
    const Template* t = original->FromTemplate();
    if (!t) throw std::invalid_argument("Only a template's root can be copied: " + original->Path());
    return *t;
}

}  // namespace

Ref<Object> Instantiate(const Template& t, Ref<Object> parent) {
    return TemplateBuilder::Build(t, parent, nullptr, nullptr);
}

Ref<Object> Instantiate(const Template& t, glm::vec3 position, glm::quat rotation, Ref<Object> parent) {
    const Pose pose{position, rotation};
    return TemplateBuilder::Build(t, parent, &pose, nullptr);
}

Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent) {
    return TemplateBuilder::Build(TemplateOf(original), parent, nullptr, original.Get());
}

Ref<Object> Instantiate(Ref<Object> original, glm::vec3 position, glm::quat rotation, Ref<Object> parent) {
    const Pose pose{position, rotation};
    return TemplateBuilder::Build(TemplateOf(original), parent, &pose, original.Get());
}

// Only the template's address is kept across the frame, so the template must still exist when the
// coroutine resumes.
Task<Ref<Object>> InstantiateAsync(const Template& t, Ref<Object> parent) {
    const Template* which = &t;
    co_await NextFrame();
    co_return Instantiate(*which, parent);
}

namespace Templates {

// An existing path is assigned in place: pointers from Find stay valid, and copies of older
// instances use the new builder from then on.
void Register(std::string path, Template t) {
    registry()[std::move(path)] = std::move(t);
}

const Template* Find(std::string_view path) {
    auto it = registry().find(path);
    return it == registry().end() ? nullptr : &it->second;
}

}  // namespace Templates
}  // namespace platform
