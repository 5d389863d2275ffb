#include "platform/render/LineRenderer.h"

#include "platform/render/Renderer3D.h"

namespace platform {

void LineRenderer::OnEnable() {
    Renderer3D::detail::Register(this);
}
void LineRenderer::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
