#include "platform/ui/RawImage.h"

#include "platform/render/Renderer3D.h"
#include "platform/ui/Painter.h"

namespace platform {

void RawImage::Paint(const Painter& painter) {
    if (!texture) return;
    Renderer3D::NoteShown(texture);  // a camera drawing into it has someone looking
    AtlasRegion whole;
    whole.texture = texture;
    whole.uv = {0, 0, 1, 1};
    const glm::vec4 c = color_ * stateTint;
    painter.Shape(Rect().WorldRect(), c, c, radius, 0, &whole, uvRect);
}

}  // namespace platform
