/*
 * Places children row by row in equal cells and reports the size those rows need. ColumnCount sets
 * the row length for both measuring and placing, so ContentSizes and Apply agree on the number of
 * rows. Signature hashes the settings, the grid's own size and its laid-out children, so a change
 * can be noticed without placing anything.
 */
#include "platform/ui/GridLayout.h"

#include <cmath>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

int GridLayout::ColumnCount() {
    if (columns > 0) return columns;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return 1;
    const float inner = own->Size().x - padding.left - padding.right;
    // The last cell needs no spacing after it, hence the extra spacing.x: 1000 of width with cells
    // of 200 and spacing 20 gives 1020 / 220, so 4 columns. The 0.01 keeps rounding from losing a
    // column that fits exactly. The result is at least 1 because callers divide by it.
    return std::max(1, int(std::floor((inner + spacing.x + 0.01f) / std::max(1.0f, cellSize.x + spacing.x))));
}

LayoutSizes GridLayout::ContentSizes(int axis) {
    int n = 0;
    detail::ForLaidOut(Owner(), [&](Object&, RectTransform&) { ++n; });
    const int cols = ColumnCount();
    LayoutSizes s;
    if (axis == 0) {
        // An empty grid still asks for the width of one cell.
        const int c = std::min(cols, std::max(n, 1));
        s.preferred = padding.left + padding.right + c * cellSize.x + (c - 1) * spacing.x;
        s.min = padding.left + padding.right + cellSize.x;
    } else {
        // Rounds up: 7 children in 3 columns take 3 rows. With no children there are 0 rows, and
        // only the padding is left.
        const int rows = (n + cols - 1) / cols;
        s.preferred = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        s.min = s.preferred;
    }
    return s;
}

std::uint64_t GridLayout::Signature() {
    std::uint64_t h = 0x84222325CBF29CE4ull;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return h;
    const glm::vec2 size = own->Size();
    const float v[11] = {size.x,     size.y,     padding.left, padding.right, padding.top,   padding.bottom,
                         cellSize.x, cellSize.y, spacing.x,    spacing.y,     float(columns)};
    for (float f : v) h = Mix(h, f);
    // The two flags take separate bits, so swapping them changes the hash.
    h = Mix(h, std::uint64_t(centerRows) | std::uint64_t(sizeToContent) << 1);
    detail::ForLaidOut(Owner(), [&](Object& c, RectTransform& r) { h = detail::ChildSignature(h, c, r); });
    return h;
}

void GridLayout::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return;
    if (sizeToContent) own->SetHeight(ContentSizes(1).preferred);
    const int cols = ColumnCount();
    int n = 0;
    detail::ForLaidOut(Owner(), [&](Object&, RectTransform&) { ++n; });
    const float inner = own->Size().x - padding.left - padding.right;
    int i = 0;
    detail::ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
        const int rowIndex = i / cols, colIndex = i % cols;
        const int inRow = std::min(cols, n - rowIndex * cols);
        const int shown = centerRows ? cols : inRow;
        const float rowWidth = float(shown) * cellSize.x + float(shown - 1) * spacing.x;
        // With 1000 of inner width, 3 columns of 200 and spacing 20 take 640, so rows start 180 in
        // from the padding. When the cells are wider than the room, the start stays at the padding
        // instead of going negative.
        const float start = padding.left + (centerRows ? std::max(0.0f, inner - rowWidth) / 2 : 0);
        detail::PlaceChild(
            r, {start + colIndex * (cellSize.x + spacing.x), padding.top + rowIndex * (cellSize.y + spacing.y)},
            cellSize);
        ++i;
    });
}

}  // namespace platform
