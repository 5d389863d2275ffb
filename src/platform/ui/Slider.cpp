/*
 * Maps a pointer's place along a track to a value and mirrors the value in the anchors of the fill
 * and handle. Presses and drags go through FollowPointer and SetNormalizedValue to SetValue, where
 * clamping, rounding, display and notification happen in that order.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/scene/Object.h"

namespace platform {

void Slider::SetMinValue(float v) {
    min_ = v;
    // Clamps the held value to the new range, raising the event if it changes: from range 0..1 and
    // value 0, a minimum of 5 gives 1, and a maximum of 10 then gives 5.
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
}

void Slider::SetValue(float v, bool notify) {
    // std::clamp needs ordered bounds, so a reversed range is sorted first.
    const float lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::nearbyint(v);
    const bool changed = v != value_;
    value_ = v;
    // Runs even for an unchanged value, because a new range moves the fill and handle too.
    Show();
    if (changed && notify) onValueChanged.Raise(v);
}

float Slider::NormalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(min_ + (max_ - min_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) FollowPointer(e.position);
}

// Nothing to prepare, since dragging uses the pointer's absolute position.
void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) FollowPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Slider::FollowPointer(glm::vec2 p) {
    auto rect = Owner().Get<RectTransform>();
    if (!rect) return;
    // The finger moves the knob under it: it maps over the area the knob slides in, or else the one the fill fills.
    RectTransform* track = rect.TryGet();
    RectTransform* along = handleRect.TryGet() ? handleRect.TryGet() : fillRect.TryGet();
    if (along) {
        if (RectTransform* area = along->ParentRect()) track = area;
    }
    const UiRect r = track->WorldRect();
    if (r.z <= r.x) return;
    // On a track from 200 to 800, a pointer at 350 gives 0.25; beyond the ends it clamps to 0 or
    // 1.
    SetNormalizedValue((p.x - r.x) / (r.z - r.x));
}

void Slider::Show() {
    const float t = NormalizedValue();
    if (RectTransform* fill = fillRect.TryGet()) {
        fill->SetAnchors({0, 0}, {t, 1});
        fill->SetSizeDelta({0, 0});
        fill->SetAnchoredPosition({0, 0});
    }
    if (RectTransform* handle = handleRect.TryGet()) {
        handle->SetAnchors({t, 0}, {t, 1});
        handle->SetAnchoredPosition({0, 0});
    }
}

}  // namespace platform
