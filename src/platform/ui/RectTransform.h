#pragma once
// The rectangle of a canvas object. Its place is given relative to the parent's rectangle (or the canvas, for the
// top of a canvas tree): anchors pick a point or a box in the parent as fractions of its size, the pivot is the
// fixed point of the rectangle as a fraction of its own size, the size delta is what the rectangle adds to the
// anchor box, and the anchored position moves the pivot from the anchors' reference point. The object's local scale
// (x, y) scales the rectangle about its pivot and everything under it.
//
// Canvas units: the canvas is 1080×1920, origin bottom left, y up. Geometry is computed from the current values each
// time it is asked for, so it is right at once after any change, hidden or not; layouts that place children run
// once a frame, and only when something they depend on changed.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

/// x0, y0, x1, y1 in canvas units.
using UiRect = glm::vec4;

class RectTransform : public Component {
public:
    glm::vec2 AnchorMin() const { return anchorMin_; }
    glm::vec2 AnchorMax() const { return anchorMax_; }
    glm::vec2 Pivot() const { return pivot_; }
    glm::vec2 SizeDelta() const { return sizeDelta_; }
    glm::vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchors(glm::vec2 min, glm::vec2 max);
    /// Moving the pivot keeps the anchored position, so the rectangle moves around the new pivot.
    void SetPivot(glm::vec2 v);
    void SetSizeDelta(glm::vec2 v);
    void SetAnchoredPosition(glm::vec2 v);

    /// The lower-left and upper-right corners' offsets from their anchors.
    glm::vec2 OffsetMin() const;
    glm::vec2 OffsetMax() const;
    void SetOffsetMin(glm::vec2 v);
    void SetOffsetMax(glm::vec2 v);
    /// Stretches to the parent with these insets (left, bottom, right, top).
    void Stretch(glm::vec4 insets = glm::vec4(0));
    /// Anchors at one point of the parent (both anchors and the pivot), at a size and offset.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {0, 0});

    /// The rectangle's own size in its units (before scale).
    glm::vec2 Size() const;
    /// Sets the size delta so that Size() becomes `size` under the current anchors.
    void SetSize(glm::vec2 size);
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }

    /// The rectangle on the canvas, in canvas units, scales applied.
    UiRect WorldRect() const;
    /// The pivot on the canvas.
    glm::vec2 WorldPosition() const;
    /// Moves the anchored position so that the pivot lands on a canvas point.
    void SetWorldPosition(glm::vec2 canvasPoint);
    /// Canvas units per unit of this rectangle (the product of scales above and at it).
    glm::vec2 WorldScale() const;
    bool Contains(glm::vec2 canvasPoint) const;

    /// The parent's rectangle, or null at the top of a canvas tree.
    RectTransform* ParentRect() const;

    /// Bumped on every change to this rectangle's own values; layouts compare it.
    unsigned Version() const { return version_; }

    struct Geometry {
        glm::vec2 min{0};    // lower-left corner on the canvas
        glm::vec2 size{0};   // own size
        glm::vec2 scale{1};  // canvas units per own unit
    };
    Geometry ComputeGeometry() const;

private:
    void Changed() { ++version_; }
    glm::vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    glm::vec2 sizeDelta_{100, 100}, anchoredPosition_{0, 0};
    unsigned version_ = 1;
};

}  // namespace platform
