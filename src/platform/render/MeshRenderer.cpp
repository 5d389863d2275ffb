#include "platform/render/MeshRenderer.h"

#include "platform/render/Renderer3D.h"

namespace platform {

void MeshRenderer::OnEnable() {
    Renderer3D::detail::Register(this);
}
void MeshRenderer::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
