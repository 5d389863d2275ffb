/*
 * Scrolls by moving the content's anchored position against a fixed viewport. Drags, the wheel,
 * coasting and normalised positions all end in MoveBy, which applies the axis switches and bounds,
 * raises the event and reports the distance really moved. Drags build up velocity_ from that
 * distance, and OnLateUpdate spends it once the finger has lifted.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

namespace platform {

void ScrollRect::OnCreate() {
    // View falls back to this rectangle when no viewport is set.
    if (!Owner().Get<RectTransform>()) Owner().Add<RectTransform>();
}

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.TryGet()) return v;
    return Owner().Get<RectTransform>().TryGet();
}

glm::vec2 ScrollRect::NormalizedPosition() {
    RectTransform* c = content.TryGet();
    RectTransform* v = View();
    if (!c || !v) return {0, 1};
    const UiRect cr = c->WorldRect(), vr = v->WorldRect();
    const float spareX = (cr.z - cr.x) - (vr.z - vr.x), spareY = (cr.w - cr.y) - (vr.w - vr.y);
    glm::vec2 n{0, 1};
    if (spareX > 0.01f) n.x = std::clamp((vr.x - cr.x) / spareX, 0.0f, 1.0f);
    // Content 1000 high in a 400 high viewport has 600 to spare; with its top 150 above the
    // viewport's top, the result is 1 - 150 / 600 = 0.75. Without spare room the axis keeps its
    // default, 0 across and 1 down.
    if (spareY > 0.01f) n.y = std::clamp(1 - (cr.w - vr.w) / spareY, 0.0f, 1.0f);
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    RectTransform* c = content.TryGet();
    RectTransform* v = View();
    if (!c || !v) return;
    p = glm::clamp(p, glm::vec2(0), glm::vec2(1));
    const UiRect cr = c->WorldRect(), vr = v->WorldRect();
    const float spareX = std::max(0.0f, (cr.z - cr.x) - (vr.z - vr.x));
    const float spareY = std::max(0.0f, (cr.w - cr.y) - (vr.w - vr.y));
    // Inverse of NormalizedPosition: finds where the content's lower-left corner should be, then
    // hands MoveBy the difference, so a switched-off axis stays where it is.
    const glm::vec2 wantMin{vr.x - p.x * spareX, vr.w + (1 - p.y) * spareY - (cr.w - cr.y)};
    const glm::vec2 delta{wantMin.x - cr.x, wantMin.y - cr.y};
    MoveBy(delta);
}

glm::vec2 ScrollRect::MoveBy(glm::vec2 delta) {
    RectTransform* c = content.TryGet();
    RectTransform* v = View();
    if (!c || !v) return {0, 0};
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const UiRect cr = c->WorldRect(), vr = v->WorldRect();
    // Bounds: the content covers the viewport where it can; smaller content keeps to the top left.
    const float spareX = std::max(0.0f, (cr.z - cr.x) - (vr.z - vr.x));
    const float spareY = std::max(0.0f, (cr.w - cr.y) - (vr.w - vr.y));
    const float minX = vr.x - spareX, maxX = vr.x;
    const float height = cr.w - cr.y;
    const float minY = vr.w - height, maxY = vr.w - height + spareY;
    glm::vec2 target{std::clamp(cr.x + delta.x, minX, maxX), std::clamp(cr.y + delta.y, minY, maxY)};
    // Clamping can shift an axis even for a zero delta, so a switched-off axis gets its old place
    // back here.
    if (!horizontal) target.x = cr.x;
    if (!vertical) target.y = cr.y;
    const glm::vec2 moved = target - glm::vec2(cr.x, cr.y);
    // Too small a move raises no event, so listeners are not called while the content rests
    // against a bound.
    if (std::abs(moved.x) < 1e-4f && std::abs(moved.y) < 1e-4f) return {0, 0};
    glm::vec2 parentScale{1};
    if (RectTransform* pr = c->ParentRect()) parentScale = pr->WorldScale();
    // The move is in canvas units but the anchored position is in the parent's: at a parent scale
    // of 0.5, moving 30 adds 60.
    c->SetAnchoredPosition(c->AnchoredPosition() + moved / glm::max(glm::abs(parentScale), glm::vec2(1e-6f)));
    onValueChanged.Raise(NormalizedPosition());
    return moved;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    dragging_ = true;
    velocity_ = {0, 0};
    lastDrag_ = e.pressPosition;  // the content keeps to the finger from where it went down
    lastDragTime_ = Time::RealTime();
}

void ScrollRect::OnDrag(PointerEventData& e) {
    const glm::vec2 delta = e.position - lastDrag_;
    lastDrag_ = e.position;
    const glm::vec2 moved = MoveBy(delta);
    // The floor on the frame time stops a very short frame from producing a huge speed.
    const float dt = std::max(Time::UnscaledDeltaTime(), 1.0f / 240);
    const glm::vec2 v = moved / dt;
    // Blending smooths uneven frames: an old speed of 1000 and a new one of 2000 give 1600. Using
    // the distance moved rather than the finger's makes speed die away at a bound.
    velocity_ = glm::mix(velocity_, v, 0.6f);
    lastDragTime_ = Time::RealTime();
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = {0, 0};
}

void ScrollRect::OnScroll(PointerEventData& e) {
    velocity_ = {0, 0};
    // Wheel up shows what is above: the content moves down.
    MoveBy(glm::vec2(e.scrollDelta.x, -e.scrollDelta.y) * scrollSensitivity);
}

void ScrollRect::OnLateUpdate() {
    if (dragging_ || !inertia) return;
    if (glm::length(velocity_) < 5) {
        velocity_ = {0, 0};
        return;
    }
    const float dt = Time::UnscaledDeltaTime();
    const glm::vec2 moved = MoveBy(velocity_ * dt);
    if (std::abs(moved.x) < 1e-3f) velocity_.x = 0;  // hit a bound
    if (std::abs(moved.y) < 1e-3f) velocity_.y = 0;
    // Raising the rate to the frame time makes the slowdown independent of frame rate: at 0.135, a
    // speed of 1000 falls to about 367 after half a second, however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
}

}  // namespace platform
