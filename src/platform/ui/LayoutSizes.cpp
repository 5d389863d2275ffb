/*
 * Holds the measuring, hashing and placing of a single child that layouts share. LayoutSizesOf and
 * the ContentSizes of nested rows and columns call each other down the tree, so measuring a child
 * can walk its whole subtree. PlaceChild writes the result back, and ChildSignature lets a layout
 * notice that a child changed.
 */
#include "platform/ui/LayoutSizes.h"

#include <cstring>

#include "platform/ui/CanvasSystem.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LinearLayout.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {
std::uint64_t MixBits(std::uint64_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001B3ull + 0x9E3779B9ull;
}
}  // namespace

namespace detail {

void PlaceChild(RectTransform& r, glm::vec2 topLeft, glm::vec2 size) {
    const glm::vec2 pivot = r.Pivot();
    // Pinning both anchors to the top-left corner keeps a child in place when the parent is
    // resized from another edge.
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)});
}

std::uint64_t ChildSignature(std::uint64_t h, Object& c, RectTransform& r) {
    const auto mix = &MixBits;
    h = mix(h, std::uint64_t(c.Slot()) << 32 | c.Generation());
    h = mix(h, r.Version());
    if (auto t = c.Get<Text>()) {
        // A text's size is measured at the canvas's scale: a window of another size lays it out again.
        const float scale = CanvasSystem::Scale();
        std::uint32_t bits;
        // Copies the float's bits, so even the smallest change of scale alters the hash.
        std::memcpy(&bits, &scale, sizeof bits);
        h = mix(mix(h, t->Version()), bits);
    }
    if (auto le = c.Get<LayoutElement>()) {
        const float v[6] = {le->minWidth,        le->minHeight,     le->preferredWidth,
                            le->preferredHeight, le->flexibleWidth, le->flexibleHeight};
        // Truncates to 1/64 unit; -1 becomes -64 before it wraps to unsigned.
        for (float f : v) h = mix(h, std::uint64_t(std::int64_t(f * 64)));
    }
    return h;
}

}  // namespace detail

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
    // The current size is the last resort, so a plain rectangle keeps its size until a
    // LayoutElement says otherwise.
    if (!have) s.preferred = child.Size()[axis];
    if (auto le = o.Get<LayoutElement>(); le && le->Enabled()) {
        const float min = axis == 0 ? le->minWidth : le->minHeight;
        const float pref = axis == 0 ? le->preferredWidth : le->preferredHeight;
        const float flex = axis == 0 ? le->flexibleWidth : le->flexibleHeight;
        if (min >= 0) s.min = min;
        if (pref >= 0) s.preferred = pref;
        // Zero counts as set here: it cancels a flexible share that came from a nested layout.
        if (flex >= 0) s.flexible = flex;
    }
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

}  // namespace platform
