/*
 * Registers the component with the renderer on enabling and unregisters it on disabling.
 */
#include "platform/render/ParticleRenderer.h"

#include "platform/render/Renderer3D.h"

namespace platform {

void ParticleRenderer::OnEnable() {
    Renderer3D::detail::Register(this);
}

void ParticleRenderer::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
