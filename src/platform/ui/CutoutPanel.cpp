/*
 * Paints a panel with a rectangular gap over the target and lets pointers through that gap. Paint
 * and HitAt both ask Hole afresh on each call, so what is seen and what can be tapped follow the
 * target together, with no state to refresh.
 */
#include "platform/ui/CutoutPanel.h"

#include "platform/scene/Object.h"
#include "platform/ui/Painter.h"

namespace platform {

UiRect CutoutPanel::Hole() {
    RectTransform* t = target.TryGet();
    if (!t || !t->Owner().ActiveInHierarchy() || t->Owner().IsDoomed()) return UiRect(0);
    const UiRect r = t->WorldRect();
    return r + glm::vec4(-padding, -padding, padding, padding);
}

void CutoutPanel::Paint(const Painter& painter) {
    const UiRect all = Rect().WorldRect();
    const UiRect hole = Hole();
    const glm::vec4 color = color_ * stateTint;
    if (hole.z <= hole.x || hole.w <= hole.y) {
        painter.Shape(all, color, color, 0);
        return;
    }
    // Clamping keeps the bands inside the panel when the hole reaches past its edge; a hole wholly
    // outside collapses to zero width or height and the bands cover everything.
    const UiRect h{std::clamp(hole.x, all.x, all.z), std::clamp(hole.y, all.y, all.w), std::clamp(hole.z, all.x, all.z),
                   std::clamp(hole.w, all.y, all.w)};
    // Four bands around the hole.
    painter.Shape({all.x, h.w, all.z, all.w}, color, color, 0);
    // The bands meet but don't overlap, since a translucent colour would show darker where it was
    // painted twice.
    painter.Shape({all.x, all.y, all.z, h.y}, color, color, 0);
    painter.Shape({all.x, h.y, h.x, h.w}, color, color, 0);
    painter.Shape({h.z, h.y, all.z, h.w}, color, color, 0);
    if (ringColor.w > 0 && ringWidth > 0) {
        // The ring: an outline drawn as a rounded shape with a transparent middle is not possible in one quad, so
        // four thin bars make it.
        const float w = ringWidth;
        // The upper and lower bars run w past the hole at both ends to fill the corners, so the
        // side bars span only its height.
        painter.Shape({h.x - w, h.w, h.z + w, h.w + w}, ringColor, ringColor, w / 2);
        painter.Shape({h.x - w, h.y - w, h.z + w, h.y}, ringColor, ringColor, w / 2);
        painter.Shape({h.x - w, h.y, h.x, h.w}, ringColor, ringColor, 0);
        painter.Shape({h.z, h.y, h.z + w, h.w}, ringColor, ringColor, 0);
    }
}

bool CutoutPanel::HitAt(glm::vec2 p) {
    if (!Rect().Contains(p)) return false;
    const UiRect hole = Hole();
    // Without the width check, the zero rectangle that stands for no hole would let a pointer at
    // exactly (0, 0) through.
    const bool inHole = p.x >= hole.x && p.x <= hole.z && p.y >= hole.y && p.y <= hole.w && hole.z > hole.x;
    return !inHole;
}

}  // namespace platform
