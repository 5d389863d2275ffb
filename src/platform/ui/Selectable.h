#pragma once
// The base of controls a finger works: buttons, toggles, sliders. It can be made non-interactable (also by a canvas
// group above it), and it reacts to a press by tinting its target graphic and shrinking a little.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace platform {

class Graphic;

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    /// Its own switch and every canvas group above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    /// Tinted by the state; empty: the object's own graphic.
    Ref<Graphic> targetGraphic;
    glm::vec4 normalColor{1, 1, 1, 1};
    glm::vec4 pressedColor{0.85f, 0.85f, 0.85f, 1};
    glm::vec4 disabledColor{0.6f, 0.6f, 0.6f, 0.55f};
    /// The object's scale while pressed.
    float pressedScale = 0.95f;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    void Refresh();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool scaled_ = false;
    glm::vec3 baseScale_{1}, appliedScale_{1};
};

}  // namespace platform
