#pragma once
// A dimming panel with a hole over a target (a tutorial's "tap here"). It swallows every pointer except those in the
// hole, which reach what lies under it. The hole follows the target's rectangle every frame; with no target, or a
// hidden one, the panel covers everything.

#include "platform/ui/Graphic.h"

namespace platform {

class CutoutPanel : public Graphic {
public:
    Ref<RectTransform> target;
    /// Room around the target, canvas units.
    float padding = 16;
    float radius = 24;
    /// A ring drawn around the hole; transparent for none.
    glm::vec4 ringColor{1, 1, 1, 0.9f};
    float ringWidth = 6;

    CutoutPanel() { color_ = {0, 0, 0, 0.7f}; }

    /// The hole in canvas units, or none (zero size).
    UiRect Hole();
    void Paint(const Painter& painter) override;
    bool HitAt(glm::vec2 canvasPoint) override;
};

}  // namespace platform
