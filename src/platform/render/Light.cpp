/*
 * Keeps the light in the renderer's register for as long as it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/render/Renderer3D.h"

namespace platform {

void Light::OnEnable() {
    Renderer3D::detail::Register(this);
}

void Light::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
