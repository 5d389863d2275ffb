/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle on the canvas, and works
 * backwards when a caller asks for a size, an edge or a canvas point. ComputeGeometry does the
 * forward step by recursing through ParentRect to the top of the tree, and the world queries read
 * its result. Setters store values and call Changed, whose version counter tells layouts that
 * something moved.
 */
#include "platform/ui/RectTransform.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"

namespace platform {

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void RectTransform::SetPivot(glm::vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(glm::vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(glm::vec2 v) {
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed();
}

// Ancestors without a RectTransform are passed over, so the nearest rectangle above counts as the
// parent.
RectTransform* RectTransform::ParentRect() const {
    for (Object* p = Owner().Parent().TryGet(); p; p = p->Parent().TryGet()) {
        if (auto r = p->Get<RectTransform>()) return r.TryGet();
    }
    return nullptr;
}

RectTransform::Geometry RectTransform::ComputeGeometry() const {
    Geometry parent;
    if (const RectTransform* p = ParentRect()) {
        parent = p->ComputeGeometry();
    } else {
        parent.size = CanvasSystem::kCanvasSize;
    }
    const glm::vec2 size = parent.size * (anchorMax_ - anchorMin_) + sizeDelta_;
    // Parent 1000 wide, anchors 0 to 0.5, delta 20, pivot 0.5, position 10: size is 520, the
    // reference point 250, the pivot 260, the left edge 0.
    const glm::vec2 anchorRef = parent.size * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
    const glm::vec2 pivotInParent = anchorRef + anchoredPosition_;
    const glm::vec3 ls = Owner().LocalScale();
    Geometry g;
    g.scale = parent.scale * glm::vec2(ls.x, ls.y);
    g.size = size;
    g.min = parent.min + pivotInParent * parent.scale - pivot_ * size * g.scale;
    return g;
}

glm::vec2 RectTransform::Size() const {
    return ComputeGeometry().size;
}

void RectTransform::SetSize(glm::vec2 size) {
    // Size grows one for one with the delta, so adding the shortfall is exact under any anchors.
    SetSizeDelta(sizeDelta_ + (size - Size()));
}

glm::vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - sizeDelta_ * pivot_;
}
glm::vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + sizeDelta_ * (glm::vec2(1) - pivot_);
}
void RectTransform::SetOffsetMin(glm::vec2 v) {
    const glm::vec2 offset = v - OffsetMin();
    // The opposite corner must stay put: with pivot 0.5, raising the lower-left offset by 10 takes
    // 10 off the size and adds 5 to the position, leaving OffsetMax as it was.
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (glm::vec2(1) - pivot_);
    Changed();
}
void RectTransform::SetOffsetMax(glm::vec2 v) {
    const glm::vec2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += offset * pivot_;
    Changed();
}

void RectTransform::Stretch(glm::vec4 insets) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {-(insets.x + insets.z), -(insets.y + insets.w)};
    anchoredPosition_ = {(insets.x - insets.z) / 2, (insets.y - insets.w) / 2};
    Changed();
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    if (anchorMin_ == anchor && anchorMax_ == anchor && pivot_ == anchor && sizeDelta_ == size &&
        anchoredPosition_ == position) {
        return;
    }
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    Changed();
}

UiRect RectTransform::WorldRect() const {
    const Geometry g = ComputeGeometry();
    const glm::vec2 max = g.min + g.size * g.scale;
    // A negative scale puts the computed maximum below the minimum; sorting keeps the bounds tests
    // in Contains valid.
    return {std::min(g.min.x, max.x), std::min(g.min.y, max.y), std::max(g.min.x, max.x), std::max(g.min.y, max.y)};
}

glm::vec2 RectTransform::WorldPosition() const {
    const Geometry g = ComputeGeometry();
    return g.min + pivot_ * g.size * g.scale;
}

void RectTransform::SetWorldPosition(glm::vec2 canvasPoint) {
    const glm::vec2 now = WorldPosition();
    Geometry parent;
    if (const RectTransform* p = ParentRect()) parent = p->ComputeGeometry();
    // Keeps the sign of a mirrored parent but holds the divisor's magnitude at 1e-6 or more, so a
    // parent scaled to zero causes no division by zero.
    const glm::vec2 s = glm::max(glm::abs(parent.scale), glm::vec2(1e-6f)) * glm::sign(parent.scale + 1e-12f);
    SetAnchoredPosition(anchoredPosition_ + (canvasPoint - now) / s);
}

glm::vec2 RectTransform::WorldScale() const {
    return ComputeGeometry().scale;
}

bool RectTransform::Contains(glm::vec2 p) const {
    const UiRect r = WorldRect();
    return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w;
}

}  // namespace platform
