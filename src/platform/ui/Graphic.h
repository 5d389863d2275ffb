#pragma once
// Something a canvas draws: the base of images and texts. It draws over what came before it in tree order and, when
// it is a raycast target, it catches pointers over its rectangle, covering what lies under it.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Painter;

class Graphic : public Component {
public:
    glm::vec4 Color() const { return color_; }
    void SetColor(glm::vec4 color) { color_ = color; }
    float Alpha() const { return color_.w; }
    void SetAlpha(float alpha) { color_.w = alpha; }

    /// Whether it catches pointers.
    bool raycastTarget = true;
    /// The least size, in canvas units, of the box around the rectangle's centre that catches pointers: a small
    /// icon keeps its look while a fingertip beside it still lands on it. Zero leaves the rectangle as it is.
    glm::vec2 minHitSize{0, 0};
    /// Multiplies the colour when drawn; the control the graphic belongs to sets it (pressed, disabled).
    glm::vec4 stateTint{1, 1, 1, 1};

    /// The object's rectangle; a graphic on an object without one adds it.
    RectTransform& Rect();
    void OnCreate() override { Rect(); }

    /// Adds the graphic's quads.
    virtual void Paint(const Painter& painter) = 0;
    /// Whether a canvas point (inside the clip in force) reaches this graphic; by default, inside its hit rectangle.
    virtual bool HitAt(glm::vec2 canvasPoint);
    /// Where it catches pointers: the rectangle, grown about its centre to `minHitSize` where it is smaller.
    UiRect HitRect();
    /// The part of the canvas that its paint covers, in canvas units, shadows and outlines left out; by default the
    /// whole rectangle. Empty (x1 <= x0) when it paints nothing.
    virtual UiRect DrawnRect() { return Rect().WorldRect(); }

protected:
    glm::vec4 color_{1, 1, 1, 1};

private:
    Ref<RectTransform> rect_;
};

}  // namespace platform
