/*
 * Draws a sprite or a plain shape, with its shadow and outline beneath it. The rectangle is
 * narrowed in two steps: AspectRect fits it to the sprite's proportions, then DrawnRect cuts it to
 * the fill amount. Paint works from that result and picks the matching part of the sprite, so the
 * two must treat fillMethod and fillFromEnd alike.
 */
#include "platform/ui/Image.h"

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Painter.h"

namespace platform {

void Image::SetSprite(std::string_view name) {
    sprite_ = Sprites::Find(name);
}

void Image::SetGradient(glm::vec4 top, glm::vec4 bottom) {
    color_ = top;
    bottom_ = bottom;
    gradient_ = true;
}

void Image::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

UiRect Image::AspectRect() {
    UiRect r = Rect().WorldRect();
    if (!preserveAspect || !sprite_ || !sprite_->Region().texture || sprite_->Region().size.y <= 0) return r;
    const AtlasRegion& region = sprite_->Region();
    const float aspect = float(region.size.x) / float(region.size.y);
    const float w = r.z - r.x, h = r.w - r.y;
    // A 300 by 100 rectangle has ratio 3; a sprite of ratio 2 then gets 200 of the width, with 50
    // bare on each side. The lower bound on h avoids dividing by zero.
    if (w / std::max(h, 1e-3f) > aspect) {
        const float nw = h * aspect;
        r.x += (w - nw) / 2;
        r.z = r.x + nw;
    } else {
        const float nh = w / aspect;
        r.y += (h - nh) / 2;
        r.w = r.y + nh;
    }
    return r;
}

UiRect Image::DrawnRect() {
    UiRect r = AspectRect();
    // A radial fill sweeps within the whole rectangle, so its bounds don't shrink until the amount
    // is 0, when the result has no size.
    if (fillAmount_ >= 1 || fillMethod == FillMethod::Radial) return fillAmount_ > 0 ? r : UiRect(r.x, r.y, r.x, r.y);
    if (fillMethod == FillMethod::Horizontal) {
        const float w = (r.z - r.x) * fillAmount_;
        if (fillFromEnd)
            r.x = r.z - w;
        else
            r.z = r.x + w;
    } else {
        const float h = (r.w - r.y) * fillAmount_;
        if (fillFromEnd)
            r.y = r.w - h;
        else
            r.w = r.y + h;
    }
    return r;
}

void Image::Paint(const Painter& painter) {
    if (fillAmount_ <= 0) return;
    const UiRect r = DrawnRect();
    // Shrunk to nothing (a card waiting to grow in), it shows nothing: its outline and shadow, which keep their
    // width, would otherwise stand alone as a dot.
    if (r.z <= r.x || r.w <= r.y) return;
    const AtlasRegion* region = nullptr;
    if (sprite_) {
        region = &sprite_->Region();
        if (!region->texture) region = nullptr;
    }
    // The sprite is uncovered, not squeezed: the part shown keeps its place in the picture.
    glm::vec4 uv{0, 0, 1, 1};
    float radial = 1;
    // The texture's v runs downwards while the canvas's y runs upwards. A vertical fill of 0.25
    // from the bottom therefore starts at v 0.75, and one from the top ends at v 0.25.
    if (fillAmount_ < 1) {
        if (fillMethod == FillMethod::Radial)
            radial = fillAmount_;
        else if (fillMethod == FillMethod::Horizontal)
            (fillFromEnd ? uv.x : uv.z) = fillFromEnd ? 1 - fillAmount_ : fillAmount_;
        else
            (fillFromEnd ? uv.w : uv.y) = fillFromEnd ? fillAmount_ : 1 - fillAmount_;
    }
    const glm::vec4 top = color_ * stateTint;
    const glm::vec4 bottom = (gradient_ ? bottom_ : color_) * stateTint;
    // Shadow, outline and shape go in this order because each is painted over the one before; the
    // outline is a larger shape of which only the rim stays visible.
    if (shadowColor.w > 0) {
        const UiRect s = r + glm::vec4(shadowOffset, shadowOffset);
        const glm::vec4 c = shadowColor * stateTint;
        painter.Shape(s, c, c, radius, std::max(shadowSoftness, 0.0f));
    }
    if (outlineWidth > 0) {
        const float o = outlineWidth;
        const glm::vec4 c = outlineColor * stateTint;
        // Adding the width to the radius keeps the rim equally thick round the corners, while
        // square corners stay square.
        painter.Shape(r + glm::vec4(-o, -o, o, o), c, c, radius > 0 ? radius + o : 0, softness);
    }
    painter.Shape(r, top, bottom, radius, softness, region, uv, radial);
}

}  // namespace platform
