#pragma once
// Rows, columns and grids: they place their active children, in order, inside their rectangle less the padding.
// A row or column can size its children along its axis (from their minimum, preferred and flexible sizes) and across
// it, and can size itself to its content (a list inside a scroll view). Everything settles in the frame it changed.

#include <glm/glm.hpp>

#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace platform {

class RectTransform;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Minimum, preferred and flexible size of a rectangle along one axis, as a layout sees it.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};
LayoutSizes LayoutSizesOf(RectTransform& child, int axis);

class LinearLayout : public LayoutController {
public:
    Padding padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    /// Set the children's size along (main) and across (cross) the axis.
    bool controlMainSize = true;
    bool controlCrossSize = true;
    /// Stretch children to fill: along the axis by sharing spare room, across it to the full width.
    bool expandMain = false;
    bool expandCross = true;
    /// Sizes this rectangle along the axis to fit the children.
    bool sizeToContent = false;

    /// What this layout's content needs along an axis (0: x, 1: y).
    LayoutSizes ContentSizes(int axis);

    std::uint64_t Signature() override;
    void Apply() override;

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    int axis_;  // 0: a row, 1: a column
};

/// Children side by side, left to right.
class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

/// Children one under another, top to bottom.
class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

/// Children in cells of one size, left to right then top to bottom.
class GridLayout : public LayoutController {
public:
    Padding padding;
    glm::vec2 cellSize{200, 200};
    glm::vec2 spacing{0, 0};
    /// Cells per row; 0 fits as many as the width allows.
    int columns = 0;
    /// Centres the rows that it fills.
    bool centerRows = true;
    /// Sizes this rectangle's height to the rows.
    bool sizeToContent = false;

    int ColumnCount();
    LayoutSizes ContentSizes(int axis);
    std::uint64_t Signature() override;
    void Apply() override;
};

/// Keeps a rectangle at an aspect ratio (width over height).
class AspectFitter : public LayoutController {
public:
    enum class Mode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };
    Mode mode = Mode::FitInParent;
    float aspectRatio = 1;

    std::uint64_t Signature() override;
    void Apply() override;
};

/// Fits a rectangle to the part of the canvas that no notch or corner covers.
class SafeArea : public LayoutController {
public:
    std::uint64_t Signature() override;
    void Apply() override;
};

}  // namespace platform
