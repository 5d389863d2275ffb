#pragma once
// A picture or a panel: a sprite or plain colour, with rounded corners, a vertical gradient, an outline, a soft drop
// shadow, and a fill amount that uncovers it from one side (progress bars). Without a sprite it is a shape.

#include <string_view>

#include "platform/ui/Graphic.h"

namespace platform {

class Sprite;

class Image : public Graphic {
public:
    /// Radial uncovers clockwise from twelve o'clock (a cooldown's sweep).
    enum class FillMethod { Horizontal, Vertical, Radial };

    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    /// By name; an unknown name leaves the image without a sprite (a plain shape).
    void SetSprite(std::string_view name);

    /// Top to bottom; SetColor alone is a flat colour.
    void SetGradient(glm::vec4 top, glm::vec4 bottom);
    bool HasGradient() const { return gradient_; }
    void SetColor(glm::vec4 color) {
        color_ = color;
        gradient_ = false;
    }

    float FillAmount() const { return fillAmount_; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount);
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Fills from the right (or top) when true.
    bool fillFromEnd = false;

    float radius = 0;    // corner radius, canvas units
    float softness = 0;  // edge blur, canvas units
    bool preserveAspect = false;
    float outlineWidth = 0;
    glm::vec4 outlineColor{0, 0, 0, 1};
    glm::vec2 shadowOffset{0, -8};
    glm::vec4 shadowColor{0, 0, 0, 0};  // transparent: no shadow
    float shadowSoftness = 16;

    void Paint(const Painter& painter) override;
    /// The rectangle less what keeping the sprite's aspect and the fill amount leave bare.
    UiRect DrawnRect() override;

private:
    /// The rectangle the sprite keeps its aspect in.
    UiRect AspectRect();

    const Sprite* sprite_ = nullptr;
    bool gradient_ = false;
    glm::vec4 bottom_{1};
    float fillAmount_ = 1;
};

}  // namespace platform
