/*
 * Sets a rectangle's top inset as a negated upper-right y offset: 77 becomes -77.
 */
#include "shell/widgets/RectTransformExtensions.h"

namespace game {

void RectTransformExtensions::SetTop(platform::RectTransform& rt, float top) {
    rt.SetOffsetMax({rt.OffsetMax().x, -top});
}

}  // namespace game
