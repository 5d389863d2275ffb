/*
 * Switches a toggle's value and its graphic, then lets its group turn the others off before its
 * own listeners hear of the change.
 */
#include "platform/ui/Toggle.h"

#include "platform/scene/Object.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::SetIsOn(bool on, bool notify) {
    if (on == on_) {
        // Brings the graphic back in line even when the value stays the same.
        Show();
        return;
    }
    on_ = on;
    Show();
    // Runs after on_ is set. The others raise their events even when `notify` is false here.
    if (on && group_) group_->TurnedOn(*this);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_ == group) return;
    if (group_) group_->Unregister(*this);
    group_ = group;
    if (group_) {
        group_->Register(*this);
        // A toggle that joins while on wins over one already on.
        if (on_) group_->TurnedOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (on_ && group_ && !group_->allowSwitchOff) return;  // the group keeps one on
    SetIsOn(!on_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(*this);
}

void Toggle::Show() {
    if (Object* g = graphic.TryGet()) {
        if (g->ActiveSelf() != on_) g->SetActive(on_);
    }
}

}  // namespace platform
