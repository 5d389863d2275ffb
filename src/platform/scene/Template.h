#pragma once
// Templates: builder functions that make a ready object tree. The builder runs with hooks held back, so fields are
// wired before any OnCreate; the finished root is then placed under its parent and, when active there, its hooks
// run at once. An instance remembers its template: copying a live object builds that template again and carries
// over its local pose and active flag. Only a template's root can be copied. A template must outlive its
// instances: keep it in the registry or in a static.

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace platform {

struct Template {
    std::string name;                    // the root's name
    std::function<void(Object&)> build;  // fills in the root
};

/// Builds a template under `parent` (a root of the active scene when empty), keeping the builder's local pose.
Ref<Object> Instantiate(const Template& t, Ref<Object> parent = {});
/// Builds a template at a world pose.
Ref<Object> Instantiate(const Template& t, glm::vec3 position, glm::quat rotation, Ref<Object> parent = {});
/// Copies a live instance by building its template again; throws std::invalid_argument for an object that is
/// not a template's root.
Ref<Object> Instantiate(Ref<Object> original, Ref<Object> parent = {});
Ref<Object> Instantiate(Ref<Object> original, glm::vec3 position, glm::quat rotation, Ref<Object> parent = {});

/// Builds a template on the next frame, for builds that may wait for content.
Task<Ref<Object>> InstantiateAsync(const Template& t, Ref<Object> parent = {});

/// Built-in templates by path ("Console/UIConsole").
namespace Templates {
void Register(std::string path, Template t);
/// Null when no template has that path.
const Template* Find(std::string_view path);
}  // namespace Templates

}  // namespace platform
