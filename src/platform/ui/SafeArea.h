#pragma once
// Fits a rectangle to the part of the canvas that no notch or rounded corner covers.

#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutSizes.h"

namespace platform {

class SafeArea : public LayoutController {
public:
    std::uint64_t Signature() override;
    void Apply() override;
};

}  // namespace platform
