/*
 * Turns shapes and pictures given by graphics into quads for Batch2D. Both drawing calls apply the
 * group alpha, skip what would be invisible, map the texture part through SubUv and add the turn
 * last.
 */
#include "platform/ui/Painter.h"

#include <cmath>

namespace platform {

glm::u8vec4 Painter::Bytes(glm::vec4 c) {
    // Clamping first keeps values above 1 from wrapping in a byte; 0.2 becomes 51.
    c = glm::clamp(c, glm::vec4(0), glm::vec4(1));
    return glm::u8vec4(glm::round(c * 255.0f));
}

namespace {
glm::vec4 SubUv(const AtlasRegion& r, glm::vec4 uv) {
    // uv is a fraction of the region: 0 to 0.5 within 0.5 to 0.75 gives 0.5 to 0.625.
    const float w = r.uv.z - r.uv.x, h = r.uv.w - r.uv.y;
    return {r.uv.x + uv.x * w, r.uv.y + uv.y * h, r.uv.x + uv.z * w, r.uv.y + uv.w * h};
}
}  // namespace

void Painter::Turn(Quad2D& q) const {
    if (turn == 0) return;
    // R (offset + p scale) + shift scale + offset - R offset, the canvas turn carried over to pixels.
    const float c = std::cos(turn), s = std::sin(turn);
    const glm::vec2 turnedOffset{c * offset.x - s * offset.y, s * offset.x + c * offset.y};
    q.turn = turn;
    q.shift = offset - turnedOffset + shift * scale;
}

void Painter::Shape(UiRect rect, glm::vec4 top, glm::vec4 bottom, float radius, float soft, const AtlasRegion* region,
                    glm::vec4 uv, float radial) const {
    top.w *= alpha;
    bottom.w *= alpha;
    // A gradient is skipped only if both ends are transparent.
    if (top.w <= 0.001f && bottom.w <= 0.001f) return;
    Quad2D q;
    q.rect = ToPixels(rect);
    if (region && region->texture) {
        q.texture = region->texture;
        q.uv = SubUv(*region, uv);
    }
    q.colors[0] = q.colors[1] = Bytes(bottom);
    q.colors[2] = q.colors[3] = Bytes(top);
    q.radius = radius * scale;
    // At least one pixel of softness gives the anti-aliased edge.
    q.soft = std::max(1.0f, soft * scale);
    if (radius <= 0 && soft <= 0 && region && region->texture) q.soft = 0;  // a plain picture
    q.radial = radial;
    Turn(q);
    Batch2D::Add(q);
}

void Painter::Pixels(glm::vec4 rectPx, const AtlasRegion& region, glm::vec4 color, glm::vec4 uv) const {
    color.w *= alpha;
    if (color.w <= 0.001f || !region.texture) return;
    Quad2D q;
    q.rect = rectPx;
    q.texture = region.texture;
    q.uv = SubUv(region, uv);
    q.colors[0] = q.colors[1] = q.colors[2] = q.colors[3] = Bytes(color);
    // rectPx skips the scale, but still turns with its parents.
    Turn(q);
    Batch2D::Add(q);
}

}  // namespace platform
