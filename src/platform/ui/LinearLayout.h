#pragma once
// Rows and columns: they place their active children in order, inside their rectangle less the padding. They can
// size the children along their axis (sharing room by minimum, preferred and flexible sizes) and across it, and can
// size themselves to their content (a list inside a scroll view). Everything settles in the frame it changed.

#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutSizes.h"
#include "platform/ui/Text.h"

namespace platform {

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

}  // namespace platform
