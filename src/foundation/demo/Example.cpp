/*
 * Brackets its camera's drawing with a renderer-wide switch, so the two calls must stay paired.
 */
#include "foundation/demo/Example.h"

#include "platform/render/Renderer3D.h"

namespace game {

void Example::OnPreRender() {
    platform::Renderer3D::SetWireframe(true);
}

void Example::OnPostRender() {
    platform::Renderer3D::SetWireframe(false);
}

}  // namespace game
