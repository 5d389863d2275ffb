#pragma once
// What rows, columns and grids read of their children: padding, and a child's minimum, preferred and flexible size
// along an axis, from its layout element, its own layout, its text or else its current size.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace platform {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Minimum, preferred and flexible size of a rectangle along one axis, as a layout sees it.
struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};
LayoutSizes LayoutSizesOf(RectTransform& child, int axis);

namespace detail {

/// The children a layout places: active, with a rectangle, not ignoring layouts.
template <class F>
void ForLaidOut(Object& parent, F&& f) {
    parent.ForEachChild([&](Object& c) {
        if (!c.ActiveSelf()) return;
        RectTransform* r = c.Get<RectTransform>().TryGet();
        if (!r) return;
        if (auto le = c.Get<LayoutElement>(); le && le->Enabled() && le->ignoreLayout) return;
        f(c, *r);
    });
}

/// Puts a child's top-left corner at `topLeft` (from the parent's top-left corner, y down) with a size.
void PlaceChild(RectTransform& r, glm::vec2 topLeft, glm::vec2 size);
/// Mixes into `h` what a layout reads of a child: who it is, its rectangle's version, its text's, its wishes.
std::uint64_t ChildSignature(std::uint64_t h, Object& c, RectTransform& r);

}  // namespace detail

}  // namespace platform
