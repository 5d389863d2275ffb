/*
 * Lays out children along one axis, with the same code for rows and columns. Apply works in a
 * fixed order: set breadths, measure, fit its own length, share out the room, then place.
 * ContentSizes gives the same measurements to a parent layout or to sizeToContent, and Signature
 * hashes the settings, own size and children.
 */
#include "platform/ui/LinearLayout.h"

#include <cmath>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

LayoutSizes LinearLayout::ContentSizes(int axis) {
    LayoutSizes total;
    int n = 0;
    detail::ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
        const LayoutSizes s = LayoutSizesOf(r, axis);
        // Lengths add up along the axis, while the largest child decides the breadth.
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
    const float gaps = axis == axis_ && n > 1 ? spacing * float(n - 1) : 0;
    // Padding and gaps count towards the minimum as well, as they do not shrink; the flexible
    // share is a weight and takes neither.
    total.min += pad + gaps;
    total.preferred += pad + gaps;
    return total;
}

std::uint64_t LinearLayout::Signature() {
    std::uint64_t h = 0xCBF29CE484222325ull;
    RectTransform* own = Owner().Get<RectTransform>().TryGet();
    if (!own) return h;
    const glm::vec2 size = own->Size();
    h = Mix(h, size.x);
    h = Mix(h, size.y);
    const float settings[6] = {padding.left,   padding.right, padding.top,
                               padding.bottom, spacing,       float(int(childAlignment))};
    for (float f : settings) h = Mix(h, f);
    // The flags are packed one per bit; axis_ is left out because it is fixed at construction.
    h = Mix(h, std::uint64_t(controlMainSize) | std::uint64_t(controlCrossSize) << 1 | std::uint64_t(expandMain) << 2 |
                   std::uint64_t(expandCross) << 3 | std::uint64_t(sizeToContent) << 4);
    detail::ForLaidOut(Owner(), [&](Object& c, RectTransform& r) { h = detail::ChildSignature(h, c, r); });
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
    // sizeToContent changes the main side alone, so the breadth worked out here still holds when
    // the children are placed.
    if (controlCrossSize && expandCross) {
        // A child's length can follow its breadth (a grid's height follows its width): it is measured at the
        // breadth it is about to get, not at the one it had.
        const float breadth =
            own->Size()[cross] - (cross == 0 ? padding.left + padding.right : padding.top + padding.bottom);
        detail::ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
            glm::vec2 size = r.Size();
            // A child already at this breadth is not written to again.
            if (size[cross] == breadth) return;
            size[cross] = breadth;
            r.SetSize(size);
        });
    }
    // Has to follow the breadth pass above: a grid of six 100-unit cells without spacing or
    // padding is 300 high at width 200, but 200 high at width 300.
    std::vector<Entry> kids;
    detail::ForLaidOut(Owner(), [&](Object&, RectTransform& r) {
        kids.push_back({&r, LayoutSizesOf(r, main), LayoutSizesOf(r, cross)});
    });
    if (sizeToContent) {
        const LayoutSizes content = ContentSizes(main);
        glm::vec2 size = own->Size();
        size[main] = content.preferred;
        own->SetSize(size);
    }
    // Read again because sizeToContent may just have changed it.
    const glm::vec2 size = own->Size();
    const glm::vec2 inner{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
    const float gaps = kids.size() > 1 ? spacing * float(kids.size() - 1) : 0;
    float sumMin = 0, sumPref = 0, sumFlex = 0;
    for (const Entry& e : kids) {
        sumMin += e.m.min;
        sumPref += e.m.preferred;
        sumFlex += e.m.flexible > 0 ? e.m.flexible : (expandMain ? 1.0f : 0.0f);
    }
    const float available = inner[main] - gaps;
    std::vector<float> lengths(kids.size());
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Entry& e = kids[i];
        float len = e.rect->Size()[main];
        // When the layout does not control lengths, each child keeps its own and the flexible
        // weights have no effect.
        if (controlMainSize) {
            if (available >= sumPref) {
                // Children without a weight count as 1 under expandMain, exactly as in sumFlex.
                // With 200 available and two children preferring 60, each gets 60 + 80 / 2 = 100.
                const float flex = e.m.flexible > 0 ? e.m.flexible : (expandMain ? 1.0f : 0.0f);
                len = e.m.preferred + (sumFlex > 0 ? (available - sumPref) * flex / sumFlex : 0);
            } else {
                // t is the share of the way from minimum to preferred that the room allows. The
                // test avoids dividing by zero when no child can shrink.
                const float t =
                    sumPref > sumMin ? std::clamp((available - sumMin) / (sumPref - sumMin), 0.0f, 1.0f) : 0;
                len = e.m.min + (e.m.preferred - e.m.min) * t;
            }
        }
        lengths[i] = len;
    }
    float used = gaps;
    for (float l : lengths) used += l;
    const int a = static_cast<int>(childAlignment);
    const int col = a % 3, row = a / 3;
    const float alignMain = main == 0 ? col * 0.5f : row * 0.5f;
    const float alignCross = cross == 0 ? col * 0.5f : row * 0.5f;
    // Alignment moves the children only when room is left over; overflowing content starts at the
    // padding.
    float pos = (main == 0 ? padding.left : padding.top) + std::max(0.0f, inner[main] - used) * alignMain;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        const Entry& e = kids[i];
        float crossLen = e.rect->Size()[cross];
        // The stretched breadth equals the one the children were measured at above.
        if (controlCrossSize) crossLen = expandCross ? inner[cross] : std::min(e.c.preferred, inner[cross]);
        const float crossPos =
            (cross == 0 ? padding.left : padding.top) + std::max(0.0f, inner[cross] - crossLen) * alignCross;
        glm::vec2 topLeft, childSize;
        topLeft[main] = pos;
        topLeft[cross] = crossPos;
        childSize[main] = lengths[i];
        childSize[cross] = crossLen;
        detail::PlaceChild(*e.rect, topLeft, childSize);
        // Positions grow away from the top-left corner; PlaceChild flips y for columns.
        pos += lengths[i] + spacing;
    }
}

}  // namespace platform
