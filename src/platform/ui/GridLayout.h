#pragma once
// A grid: children in cells of one size, left to right then top to bottom, a fixed number to a row or as many as
// fit; it can centre its rows and size its height to them.

#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutSizes.h"

namespace platform {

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

}  // namespace platform
