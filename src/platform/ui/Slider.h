#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or dragging along it. Setting the value clamps
// it (and rounds it when whole numbers are asked for) and raises onValueChanged when it changes. The fill rectangle
// grows with the value and the handle follows it.

#include "platform/core/Event.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace platform {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    bool wholeNumbers = false;

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    float Value() const { return value_; }
    void SetValue(float v, bool notify = true);
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEnable() override;

private:
    void FollowPointer(glm::vec2 canvasPoint);
    void Show();
    float min_ = 0, max_ = 1, value_ = 0;
};

}  // namespace platform
