#include "platform/ui/Graphic.h"

#include "platform/scene/Object.h"

namespace platform {

RectTransform& Graphic::Rect() {
    if (RectTransform* r = rect_.TryGet()) return *r;
    rect_ = Owner().Get<RectTransform>();
    if (!rect_) rect_ = Owner().Add<RectTransform>();
    return *rect_;
}

bool Graphic::HitAt(glm::vec2 canvasPoint) {
    return Rect().Contains(canvasPoint);
}

}  // namespace platform
