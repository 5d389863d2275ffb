/*
 * Makes sure its object has a stretched rectangle, installs CanvasSystem on creation, and stays in
 * that system's list of canvases only while enabled.
 */
#include "platform/ui/Canvas.h"

#include "platform/scene/Object.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::OnCreate() {
    CanvasSystem::Install();
    auto rect = Owner().Get<RectTransform>();
    if (!rect) rect = Owner().Add<RectTransform>();
    rect->Stretch();
}

void Canvas::OnEnable() {
    CanvasSystem::detail::AddCanvas(this);
}

void Canvas::OnDisable() {
    CanvasSystem::detail::RemoveCanvas(this);
}

}  // namespace platform
