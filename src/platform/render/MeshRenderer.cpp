/*
 * Registers the renderer while enabled and times its flash. Flash only stores a colour, start and
 * length; Emission works out the fade whenever asked, so nothing runs per frame.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Object.h"

namespace platform {

void MeshRenderer::Flash(glm::vec3 color, float seconds) {
    flashColor_ = color;
    flashStart_ = Time::GameTime();
    flashSeconds_ = std::max(seconds, 0.0f);
}

glm::vec3 MeshRenderer::Emission() const {
    if (flashSeconds_ <= 0) return emission;
    // Falls from 1 to 0: 0.05 s into a 0.2 s flash, 0.75 of the colour is left.
    const float left = 1 - (Time::GameTime() - flashStart_) / flashSeconds_;
    return left > 0 ? emission + flashColor_ * std::min(left, 1.0f) : emission;
}

void MeshRenderer::OnEnable() {
    Renderer3D::detail::Register(this);
}

void MeshRenderer::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

void FlashAll(Object& root, glm::vec3 color, float seconds) {
    for (const Ref<MeshRenderer>& r : root.GetAllInChildren<MeshRenderer>(true)) r->Flash(color, seconds);
}

}  // namespace platform
