/*
 * Builds circles and keeps the line registered with the renderer while it is enabled.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer3D.h"
#include "platform/scene/Object.h"

namespace platform {

void LineRenderer::SetCircle(float radius, int segments) {
    segments = std::max(3, segments);
    points.resize(std::size_t(segments));
    for (int i = 0; i < segments; ++i) {
        // Stops one step short of a full turn, because `loop` closes the ring: 4 segments give 0,
        // 90, 180 and 270 degrees.
        const float a = 6.28318531f * float(i) / float(segments);
        points[std::size_t(i)] = {std::cos(a) * radius, 0, std::sin(a) * radius};
    }
    loop = true;
    local = true;
}

void LineRenderer::OnEnable() {
    Renderer3D::detail::Register(this);
}

void LineRenderer::OnDisable() {
    Renderer3D::detail::Unregister(this);
}

}  // namespace platform
