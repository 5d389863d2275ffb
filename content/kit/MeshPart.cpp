/*
 * Makes a named child object that draws one mesh in a flat tint at a given offset.
 */
#include "content/kit/MeshPart.h"

#include "platform/render/MeshRenderer.h"

namespace content {

platform::Ref<platform::Object> Part(platform::Ref<platform::Object> parent, std::string name,
                                     std::shared_ptr<platform::Mesh> mesh, glm::vec3 at, glm::vec4 colour,
                                     float shadow) {
    auto o = platform::Object::Create(std::move(name), parent);
    // `at` is measured from the parent, not the world.
    o->SetLocalPosition(at);
    auto r = o->Add<platform::MeshRenderer>();
    // Shared ownership: several parts can hold one mesh, each with its own tint.
    r->mesh = std::move(mesh);
    r->tint = colour;
    r->blobShadow = shadow;
    return o;
}

}  // namespace content
