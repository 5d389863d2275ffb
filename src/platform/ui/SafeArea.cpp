/*
 * Expresses the safe rectangle as anchor fractions of the canvas, so it fits when the parent
 * covers the whole canvas.
 */
#include "platform/ui/SafeArea.h"

#include <cmath>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::uint64_t SafeArea::Signature() {
    const UiRect safe = CanvasSystem::SafeRect();
    std::uint64_t h = 0x5AFEull;
    for (int i = 0; i < 4; ++i) h = Mix(h, safe[i]);
    // Including the version lets outside edits to the rectangle alter the signature. Repeating
    // Apply with an unchanged safe area changes nothing, so the signature then settles.
    if (RectTransform* own = Owner().Get<RectTransform>().TryGet()) h = Mix(h, std::uint64_t(own->Version()));
    return h;
}

void SafeArea::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return;
    const UiRect safe = CanvasSystem::SafeRect();
    const glm::vec2 size = CanvasSystem::kCanvasSize;
    own->SetAnchors({safe.x / size.x, safe.y / size.y}, {safe.z / size.x, safe.w / size.y});
    own->SetSizeDelta({0, 0});
    own->SetAnchoredPosition({0, 0});
}

}  // namespace platform
