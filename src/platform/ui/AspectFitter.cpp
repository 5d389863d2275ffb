/*
 * Holds an object's rectangle to aspectRatio, which is width over height. Signature hashes what
 * Apply reads, so LayoutController::Refresh applies it again only after the rectangle, its parent,
 * the ratio or the mode has changed.
 */
#include "platform/ui/AspectFitter.h"

#include <cmath>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::uint64_t AspectFitter::Signature() {
    std::uint64_t h = 0x1234567ull;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return h;
    h = Mix(h, std::uint64_t(own->Version()));
    const glm::vec2 size = own->Size();
    glm::vec2 parent = CanvasSystem::kCanvasSize;
    if (RectTransform* p = own->ParentRect()) parent = p->Size();
    const float v[6] = {size.x, size.y, parent.x, parent.y, aspectRatio, float(int(mode))};
    for (float f : v) h = Mix(h, f);
    return h;
}

void AspectFitter::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own || aspectRatio <= 0) return;
    glm::vec2 parent = CanvasSystem::kCanvasSize;
    if (RectTransform* p = own->ParentRect()) parent = p->Size();
    switch (mode) {
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const bool fit = mode == Mode::FitInParent;
            float w = parent.x, h = parent.x / aspectRatio;
            // Starts from the parent's full width and switches to its full height when the result
            // is too tall (fit) or too short (envelope). In a parent of 1000 by 500 at ratio 1,
            // fit gives 500 by 500 and envelope keeps 1000 by 1000.
            if (fit ? h > parent.y : h < parent.y) {
                h = parent.y;
                w = parent.y * aspectRatio;
            }
            own->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            own->SetSizeDelta({w, h});
            own->SetAnchoredPosition({0, 0});
            break;
        }
        case Mode::WidthControlsHeight: own->SetHeight(own->Size().x / aspectRatio); break;
        case Mode::HeightControlsWidth: own->SetWidth(own->Size().y * aspectRatio); break;
    }
}

}  // namespace platform
