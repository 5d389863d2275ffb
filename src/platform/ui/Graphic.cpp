/*
 * Finds the rectangle a graphic works with, adding one if needed and looking it up again if the
 * cached one is gone, and tests pointers against it.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"

namespace platform {

RectTransform& Graphic::Rect() {
    if (RectTransform* r = rect_.TryGet()) return *r;
    rect_ = Owner().Get<RectTransform>();
    if (!rect_) rect_ = Owner().Add<RectTransform>();
    return *rect_;
}

UiRect Graphic::HitRect() {
    UiRect r = Rect().WorldRect();
    // A 40 wide rectangle with a minimum of 100 grows by 30 on each side; a larger one grows by 0.
    const glm::vec2 grow = glm::max(minHitSize - glm::vec2(r.z - r.x, r.w - r.y), glm::vec2(0)) / 2.0f;
    return {r.x - grow.x, r.y - grow.y, r.z + grow.x, r.w + grow.y};
}

bool Graphic::HitAt(glm::vec2 canvasPoint) {
    const UiRect r = HitRect();
    return canvasPoint.x >= r.x && canvasPoint.x <= r.z && canvasPoint.y >= r.y && canvasPoint.y <= r.w;
}

}  // namespace platform
