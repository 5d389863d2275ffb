/*
 * Tints an image by its own fill amount; the search stops at the first key not below the position,
 * so keys must be in ascending time order.
 */
#include "shell/widgets/ImageFillGradient.h"

namespace game {

glm::vec4 ColourGradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1);
    if (t <= keys.front().time) return keys.front().colour;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give u = 0.25.
        const float u = span > 0 ? (t - a.time) / span : 1.0f;
        return a.colour + (b.colour - a.colour) * u;
    }
    return keys.back().colour;
}

void ImageFillGradient::OnUpdate() {
    if (_image) _image->SetColor(_gradient.Evaluate(_image->FillAmount()));
}

}  // namespace game
