#pragma once
// Bodies and scenery are built of tinted mesh parts.

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"

namespace platform {
class Mesh;
}

namespace content {

/// A child of `parent` at `at` that draws `mesh` in `colour`, with a blob shadow of that radius when `shadow` > 0.
platform::Ref<platform::Object> Part(platform::Ref<platform::Object> parent, std::string name,
                                     std::shared_ptr<platform::Mesh> mesh, glm::vec3 at, glm::vec4 colour,
                                     float shadow = 0);

}  // namespace content
