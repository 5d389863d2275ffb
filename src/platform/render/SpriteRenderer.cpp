/*
 * Puts a sprite renderer on the 3D renderer's list only while it is enabled.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/render/Renderer3D.h"

namespace platform {

void SpriteRenderer::OnEnable() {
    Renderer3D::detail::Register(this);
}

void SpriteRenderer::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
