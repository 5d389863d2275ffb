/*
 * Measures and places rectangles for rows, columns, grids, aspect ratios and the safe area: each
 * Signature hashes inputs of the Apply beside it, and Apply writes the rectangles. Measuring runs
 * from the bottom up, since LayoutSizesOf asks a child's own layout for ContentSizes, and a row or
 * column then asks LayoutSizesOf about its own children. Placing handles one level per call, so a
 * parent has to be laid out before its children. Rows and columns share one code path that indexes
 * vectors by axis, 0 for x and 1 for y.
 */
#include "platform/ui/LayoutGroup.h"

#include <cmath>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

/// The children a layout places: active, with a rectangle, not ignoring layouts.
template <class F>
void ForLaidOut(Object& parent, F&& f) {
    // Counting, measuring, hashing and placing all go through this filter, so they agree on which
    // children take part. A disabled LayoutElement cannot exclude its object.
    parent.ForEachChild([&](Object& c) {
        if (!c.ActiveSelf()) return;
        RectTransform* r = c.Get<RectTransform>().TryGet();
        if (!r) return;
        if (auto le = c.Get<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) return;
        f(c, *r);
    });
}

/// Puts a child's top-left corner at `topLeft` (from the parent's top-left corner, y down) with a size.
void PlaceChild(RectTransform& r, glm::vec2 topLeft, glm::vec2 size) {
    // Both anchors sit on the parent's top-left corner, so the size delta is the size itself and
    // the position is that of the pivot, y up. With topLeft (10, 20), size (100, 40) and pivot
    // (0.5, 0.5) the position is (60, -40).
    const glm::vec2 pivot = r.Pivot();
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

std::uint64_t ChildSignature(std::uint64_t h, Object& c, RectTransform& r,
                             std::uint64_t (*mix)(std::uint64_t, std::uint64_t)) {
    // Slot and generation fill separate halves of the word, so a new object in a reused slot
    // hashes differently. The mix depends on order, so reordering the children changes the result
    // too.
    h = mix(h, std::uint64_t(c.Slot()) << 32 | c.Generation());
    h = mix(h, r.Version());
    if (auto t = c.Get<Text>()) h = mix(h, t->Version());
    if (auto le = c.Get<LayoutElement>()) {
        const float v[6] = {le->minWidth,        le->minHeight,     le->preferredWidth,
                            le->preferredHeight, le->flexibleWidth, le->flexibleHeight};
        // Wishes count in steps of 1/64 unit: 10.5 becomes 672. The signed cast comes first
        // because converting the "not set" value of -1 straight to unsigned would be undefined.
        for (float f : v) h = mix(h, std::uint64_t(std::int64_t(f * 64)));
    }
    return h;
}

// Same formula as LayoutController::Mix, which is protected and so out of reach of the free
// function above.
std::uint64_t MixBits(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001B3ull + 0x9E3779B9ull;
}

}  // namespace

// The first enabled source wins: row or column, then grid, then text, then the current size. The
// LayoutElement is applied last and overrides field by field, so a child can fix its minimum and
// still take its preferred size from its text.
LayoutSizes LayoutSizesOf(RectTransform& child, int axis) {
    Object& o = child.Owner();
    LayoutSizes s;
    bool have = false;
    if (auto l = o.Get<LinearLayout>(); l && l->Enabled()) {
        s = l->ContentSizes(axis);
        have = true;
    } else if (auto g = o.Get<GridLayout>(); g && g->Enabled()) {
        s = g->ContentSizes(axis);
        have = true;
    } else if (auto t = o.Get<Text>(); t && t->Enabled()) {
        s.preferred = axis == 0 ? t->PreferredWidth() : t->PreferredHeight();
        have = true;
    }
    if (!have) s.preferred = child.Size()[axis];
    if (auto le = o.Get<LayoutElement>(); le && le->Enabled()) {
        const float min = axis == 0 ? le->minWidth : le->minHeight;
        const float pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
        const float flex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (min >= 0) s.min = min;
        if (pref >= 0) s.preferred = pref;
        if (flex >= 0) s.flexible = flex;
    }
    // Keeps preferred at or above min, which the shrinking step in LinearLayout::Apply relies on:
    // min 50 with preferred 30 gives 50.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

LayoutSizes LinearLayout::ContentSizes(int axis) {
    LayoutSizes total;
    int n = 0;
    ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
        const LayoutSizes s = LayoutSizesOf(r, axis);
        // Along the axis the children add up; across it the largest one decides.
        if (axis == axis_) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
        ++n;
    });
    const float pad = axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    // There is one gap fewer than there are children, and none across the axis. Three children of
    // 40 with spacing 10 and padding 5 + 5 need 120 + 20 + 10 = 150; an empty layout needs just
    // its padding.
    const float gaps = axis == axis_ && n > 1 ? spacing * float(n - 1) : 0;
    total.min += pad + gaps;
    total.preferred += pad + gaps;
    return total;
}

std::uint64_t LinearLayout::Signature() {
    std::uint64_t h = 0xCBF29CE484222325ull;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    // Without a rectangle the hash stays at its starting value, matching Apply, which then does
    // nothing.
    if (!own) return h;
    const glm::vec2 size = own->Size();
    h = Mix(h, size.x);
    h = Mix(h, size.y);
    const float settings[6] = {padding.left,   padding.right, padding.top,
                               padding.bottom, spacing,       float(int(childAlignment))};
    for (float f : settings) h = Mix(h, f);
    // Each flag has its own bit, so two flags changing together cannot cancel out. A new setting
    // that Apply reads has to be mixed in here, or changing it will not cause a new layout.
    h = Mix(h, std::uint64_t(controlMainSize) | std::uint64_t(controlCrossSize) << 1 | std::uint64_t(expandMain) << 2 |
                   std::uint64_t(expandCross) << 3 | std::uint64_t(sizeToContent) << 4);
    ForLaidOut(Owner(), [&](Object& c, RectTransform& r) { h = ChildSignature(h, c, r, &MixBits); });
    return h;
}

void LinearLayout::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return;
    const int main = axis_, cross = 1 - axis_;
    struct Entry {
        RectTransform* rect;
        LayoutSizes m, c;
    };
    // The raw pointers and measured sizes live for this call alone; every child is measured before
    // the first one is moved.
    std::vector<Entry> kids;
    ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
        kids.push_back({&r, LayoutSizesOf(r, main), LayoutSizesOf(r, cross)});
    });
    // Has to come before the size is read below, so that the room shared out is already the fitted
    // length.
    if (sizeToContent) {
        const LayoutSizes content = ContentSizes(main);
        glm::vec2 size = own->Size();
        size[main] = content.preferred;
        own->SetSize(size);
    }
    const glm::vec2 size = own->Size();
    const glm::vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float gaps = kids.size() > 1 ? spacing * float(kids.size() - 1) : 0;
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    for (const Entry& e : kids) {
        sumMin += e.m.min;
        sumPref += e.m.preferred;
        // With expandMain, a child that asks for no flexible share gets a weight of 1, so all
        // children grow. The same rule is repeated where the lengths are set and must stay equal
        // to this one, or the shares would not add up to the spare room.
        sumFlex += e.m.flexible > 0 ? e.m.flexible : (expandMain ? 1.0f : 0.0f);
    }
    const float available = inner[main] - gaps;
    std::vector<float> lengths(kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Entry& e = kids[i];
        float len = e.rect->Size()[main];
        if (controlMainSize) {
            if (available >= sumPref) {
                // Spare room is split by weight. With 300 available, preferred sizes 100 and 50
                // and weights 1 and 2, the spare 150 goes out as 50 and 100, so both end at 150.
                const float flex = e.m.flexible > 0 ? e.m.flexible : (expandMain ? 1.0f : 0.0f);
                len = e.m.preferred + (sumFlex > 0 ? (available - sumPref) * flex / sumFlex : 0);
            } else {
                // Short of room, all children move from preferred towards minimum by the same
                // fraction. With 100 available, minimums 20 and 20, preferred 100 and 60, t is
                // (100 - 40) / (160 - 40) = 0.5 and the lengths are 60 and 40. Below the summed
                // minimums t stays 0 and the children overflow.
                const float t =
                    sumPref > sumMin ? std::clamp((available - sumMin) / (sumPref - sumMin), 0.0f, 1.0f) : 0;
                len = e.m.min + (e.m.preferred - e.m.min) * t;
            }
        }
        lengths[i] = len;
    }
    float used = gaps;
    for (float l : lengths) used += l;
    // The anchor is read as a cell of a 3 by 3 table, row by row: value 5 is column 2, row 1,
    // which gives 1 across and 0.5 down.
    const int a = static_cast<int>(childAlignment);
    const int col = a % 3, row = a / 3;
    const float alignMain = main == 0 ? col * 0.5f : row * 0.5f;
    const float alignCross = cross == 0 ? col * 0.5f : row * 0.5f;
    // The clamp makes content that is too long start at the padding and run over the far end,
    // whatever the alignment.
    float pos = (main == 0 ? padding.left : padding.top) + std::max(0.0f, inner[main] - used) * alignMain;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Entry& e = kids[i];
        float crossLen = e.rect->Size()[cross];
        // Without expandCross a child keeps its preferred breadth but is capped at the inner one;
        // without controlCrossSize its current breadth stands, even if larger.
        if (controlCrossSize) crossLen = expandCross ? inner[cross] : std::min(e.c.preferred, inner[cross]);
        const float crossPos =
            (cross == 0 ? padding.left : padding.top) + std::max(0.0f, inner[cross] - crossLen) * alignCross;
        glm::vec2 topLeft, childSize;
        topLeft[main] = pos;
        topLeft[cross] = crossPos;
        childSize[main] = lengths[i];
        childSize[cross] = crossLen;
        PlaceChild(*e.rect, topLeft, childSize);
        pos += lengths[i] + spacing;
    }
}

int GridLayout::ColumnCount() {
    if (columns > 0) return columns;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return 1;
    const float inner = own->Size().x - padding.left - padding.right;
    // n cells have n - 1 gaps, so adding one spacing to the width lets it divide evenly: inner
    // 640, cell 200, spacing 20 gives 660 / 220 = 3. The 0.01 keeps an exact fit from losing a
    // column to rounding. The result is at least 1, as callers divide by it.
    return std::max(1, int(std::floor((inner + spacing.x + 0.01f) / std::max(1.0f, cellSize.x + spacing.x))));
}

LayoutSizes GridLayout::ContentSizes(int axis) {
    int n = 0;
    ForLaidOut(Owner(), [&](Object&, RectTransform&) { ++n; });
    const int cols = ColumnCount();
    LayoutSizes s;
    if (axis == 0) {
        // An empty grid still asks for the width of one cell.
        const int c = std::min(cols, std::max(n, 1));
        s.preferred = padding.left + padding.right + c * cellSize.x + (c - 1) * spacing.x;
        s.min = padding.left + padding.right + cellSize.x;
    } else {
        // Rounds up: 7 children in 3 columns make 3 rows, and no children make 0. The height
        // depends on the current width when the columns are fitted.
        const int rows = (n + cols - 1) / cols;
        s.preferred = padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
        // A grid's minimum height is its full height, so a column short of room does not squeeze
        // its rows.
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
    h = Mix(h, std::uint64_t(centerRows) | std::uint64_t(sizeToContent) << 1);
    // Children are hashed as well, since adding, removing or reordering them moves cells.
    ForLaidOut(Owner(), [&](Object& c, RectTransform& r) { h = ChildSignature(h, c, r, &MixBits); });
    return h;
}

void GridLayout::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return;
    // The height follows from the column count, which depends on width alone, so setting it first
    // does not upset the columns computed next.
    if (sizeToContent) own->SetHeight(ContentSizes(1).preferred);
    const int cols = ColumnCount();
    int n = 0;
    ForLaidOut(Owner(), [&](Object&, RectTransform&) { ++n; });
    const float inner = own->Size().x - padding.left - padding.right;
    int i = 0;
    ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
        const int rowIndex = i / cols, colIndex = i % cols;
        const int inRow = std::min(cols, n - rowIndex * cols);
        // When centred, a short last row is placed as if full, so its cells line up under the
        // columns above. Inner 700 with three 200 cells and spacing 20 gives a row of 640 and a
        // start 30 past the left padding.
        const int shown = centerRows ? cols : inRow;
        const float rowWidth = float(shown) * cellSize.x + float(shown - 1) * spacing.x;
        const float start = padding.left + (centerRows ? std::max(0.0f, inner - rowWidth) / 2 : 0);
        PlaceChild(r, {start + colIndex * (cellSize.x + spacing.x), padding.top + rowIndex * (cellSize.y + spacing.y)},
                   cellSize);
        ++i;
    });
}

std::uint64_t AspectFitter::Signature() {
    std::uint64_t h = 0x1234567ull;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return h;
    h = Mix(h, std::uint64_t(own->Version()));
    const glm::vec2 size = own->Size();
    // The parent's size is hashed because it can change while this rectangle does not. Without a
    // parent rectangle the canvas stands in, as in Apply.
    glm::vec2 parent = CanvasSystem::kCanvasSize;
    if (RectTransform* p = own->ParentRect()) parent = p->Size();
    const float v[6] = {size.x, size.y, parent.x, parent.y, aspectRatio, float(int(mode))};
    for (float f : v) h = Mix(h, f);
    return h;
}

void AspectFitter::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    // A ratio of zero or less leaves the rectangle as it is, which also keeps the divisions below
    // valid.
    if (!own || aspectRatio <= 0) return;
    glm::vec2 parent = CanvasSystem::kCanvasSize;
    if (RectTransform* p = own->ParentRect()) parent = p->Size();
    switch (mode) {
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const bool fit = mode == Mode::FitInParent;
            float w = parent.x, h = parent.x / aspectRatio;
            // Starts at the parent's full width and switches to its full height if that breaks the
            // mode's condition. For ratio 1 in a 1920 by 1080 parent, fitting gives 1080 by 1080
            // and enveloping 1920 by 1920.
            if (fit ? h > parent.y : h < parent.y) {
                h = parent.y;
                w = parent.y * aspectRatio;
            }
            own->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            own->SetSizeDelta({w, h});
            own->SetAnchoredPosition({0, 0});
            break;
        }
        // These two modes change one side and leave anchors and position alone: width 320 at ratio
        // 2 gives height 160.
        case Mode::WidthControlsHeight: own->SetHeight(own->Size().x / aspectRatio); break;
        case Mode::HeightControlsWidth: own->SetWidth(own->Size().y * aspectRatio); break;
    }
}

std::uint64_t SafeArea::Signature() {
    const UiRect safe = CanvasSystem::SafeRect();
    std::uint64_t h = 0x5AFEull;
    for (int i = 0; i < 4; ++i) h = Mix(h, safe[i]);
    // Mixing in the rectangle's own version means a change made to it elsewhere also leads to a
    // new fit.
    if (RectTransform* own = Owner().Get<RectTransform>().TryGet()) h = Mix(h, std::uint64_t(own->Version()));
    return h;
}

void SafeArea::Apply() {
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return;
    const UiRect safe = CanvasSystem::SafeRect();
    const glm::vec2 size = CanvasSystem::kCanvasSize;
    // Anchors are fractions of the parent, so this fits when the parent covers the whole canvas.
    // On a 1000 by 500 canvas, a safe area from (50, 0) to (950, 500) gives anchors (0.05, 0) and
    // (0.95, 1).
    own->SetAnchors({safe.x / size.x, safe.y / size.y}, {safe.z / size.x, safe.w / size.y});
    // With no size delta the rectangle spans exactly the area between its anchors.
    own->SetSizeDelta({0, 0});
    own->SetAnchoredPosition({0, 0});
}

}  // namespace platform
