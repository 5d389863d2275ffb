#pragma once
// A canvas group: fades everything under its object and can make it refuse input or let pointers through. Groups
// nest; their alphas multiply and any one of them can switch input off.

#include "platform/scene/Component.h"

namespace platform {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    /// Selectables under it take no input when false.
    bool interactable = true;
    /// Graphics under it let pointers through when false.
    bool blocksRaycasts = true;
};

}  // namespace platform
