#pragma once
// A scroll view: content larger than its viewport, moved by dragging (with inertia after the finger lifts) and by the
// wheel, and clipped to the viewport. Positions stay within the content's bounds. The normalised position is 0..1
// on each axis, 1 being the top for the vertical one; every move raises onValueChanged with it.

#include "platform/core/Event.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Ref<RectTransform> content;
    /// The clipping window; empty: this object's rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The share of speed kept after a second of coasting.
    float decelerationRate = 0.135f;
    /// Canvas units per wheel step.
    float scrollSensitivity = 80;
    Event<glm::vec2> onValueChanged;

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }
    glm::vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }

    void OnCreate() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void OnLateUpdate() override;

private:
    RectTransform* View();
    /// Moves the content by canvas units, within bounds; returns the move made.
    glm::vec2 MoveBy(glm::vec2 delta);
    bool dragging_ = false;
    glm::vec2 velocity_{0};
    glm::vec2 lastDrag_{0};
    double lastDragTime_ = 0;
};

}  // namespace platform
