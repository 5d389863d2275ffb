#pragma once
// Small operations on rectangles that the canvas itself does not offer.

#include "platform/ui/RectTransform.h"

namespace game {

class RectTransformExtensions {
public:
    /// Keeps the x of the upper-right offset and puts the top edge `top` units below its anchor.
    static void SetTop(platform::RectTransform& rt, float top);
};

}  // namespace game
