/*
 * Applies one fixed top inset at each enable; an owner without a rectangle is skipped.
 */
#include "shell/widgets/NotchCorrectionTop.h"

#include "shell/widgets/RectTransformExtensions.h"

namespace game {

void NotchCorrectionTop::OnEnable() {
    auto rect = Owner().Get<platform::RectTransform>();
    if (!rect) return;
    RectTransformExtensions::SetTop(*rect, kTopInset);
}

}  // namespace game
