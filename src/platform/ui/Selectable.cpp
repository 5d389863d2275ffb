/*
 * Keeps the pressed and interactable state of a control and shows it through a tint and a scale.
 * The event handlers and SetInteractable change the state and then call Refresh, which derives the
 * look afresh from it.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    Refresh();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    for (Object* o = &Owner(); o; o = o->Parent().TryGet()) {
        for (const auto& c : o->Components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            // A disabled group does not block; one on the control's own object counts too.
            if (g && g->Enabled() && !g->interactable) return false;
        }
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Not gated on IsInteractable, so a control blocked during a press still lets go.
    pressed_ = false;
    Refresh();
}

void Selectable::OnEnable() {
    Refresh();
}

void Selectable::OnDisable() {
    pressed_ = false;
    Refresh();
}

void Selectable::Refresh() {
    Graphic* g = targetGraphic.TryGet();
    if (!g) {
        g = Owner().Get<Graphic>().TryGet();
        targetGraphic = Ref<Graphic>(g);
    }
    const bool usable = IsInteractable();
    const glm::vec4 tint = !usable ? disabledColor : pressed_ ? pressedColor : normalColor;
    if (g) g->stateTint = tint;
    // The press shrinks the object from the scale it has otherwise (which content may set).
    const glm::vec3 now = Owner().LocalScale();
    // A scale differing from the one last applied was set elsewhere and becomes the new base.
    // Otherwise the base stays, so presses do not compound: 1 goes to 0.95 and back to 1.
    if (!scaled_ || now != appliedScale_) baseScale_ = now;
    scaled_ = true;
    const float s = pressed_ && usable ? pressedScale : 1.0f;
    appliedScale_ = baseScale_ * glm::vec3(s, s, 1);
    Owner().SetLocalScale(appliedScale_);
}

}  // namespace platform
