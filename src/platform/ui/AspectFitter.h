#pragma once
// Keeps a rectangle at an aspect ratio: fitted inside its parent, covering it, or with one side following the other.

#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutSizes.h"

namespace platform {

class AspectFitter : public LayoutController {
public:
    enum class Mode { FitInParent, EnvelopeParent, WidthControlsHeight, HeightControlsWidth };
    Mode mode = Mode::FitInParent;
    float aspectRatio = 1;

    std::uint64_t Signature() override;
    void Apply() override;
};

}  // namespace platform
