#pragma once
// What a graphic draws with: the mapping from canvas units to the target's pixels, the alpha of the groups above it
// and the clip in force. Graphics give rectangles in canvas units; the painter turns them into batched quads.

#include <glm/glm.hpp>

#include "platform/render/Atlas.h"
#include "platform/render/Batch2D.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Painter {
public:
    glm::vec2 offset{0};  // pixel of the canvas's origin
    float scale = 1;      // pixels per canvas unit
    float alpha = 1;      // of the groups above
    // The turn of the objects above, as a turn and a shift in canvas units: a point p is drawn at R(turn) p + shift.
    float turn = 0;
    glm::vec2 shift{0};

    glm::vec4 ToPixels(UiRect r) const {
        return {offset.x + r.x * scale, offset.y + r.y * scale, offset.x + r.z * scale, offset.y + r.w * scale};
    }
    glm::vec2 ToPixels(glm::vec2 p) const { return offset + p * scale; }

    /// A rounded shape with a vertical gradient (`top` to `bottom`); `region` textures it (null: plain colour).
    /// `radius` and `soft` are canvas units; a `soft` of 0 gives a crisp anti-aliased edge.
    /// `radial` below 1 draws only that share of a clockwise sweep from twelve o'clock.
    void Shape(UiRect rect, glm::vec4 top, glm::vec4 bottom, float radius, float soft = 0,
               const AtlasRegion* region = nullptr, glm::vec4 uv = {0, 0, 1, 1}, float radial = 1) const;
    /// A quad given in pixels with one colour, as is (glyphs and pictures).
    void Pixels(glm::vec4 rectPx, const AtlasRegion& region, glm::vec4 color, glm::vec4 uv = {0, 0, 1, 1}) const;

    static glm::u8vec4 Bytes(glm::vec4 c);

private:
    /// Gives a quad the painter's turn, in pixels.
    void Turn(Quad2D& q) const;
};

}  // namespace platform
