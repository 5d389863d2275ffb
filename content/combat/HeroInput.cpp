#include "content/combat/HeroInput.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace platform;

void HeroInput::OnUpdate() {
    glm::vec2 keys{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    glm::vec2 wanted = glm::length(stick) > 0.05f ? stick : keys;
    if (glm::length(wanted) > 1) wanted = glm::normalize(wanted);
    move_ = wanted;
    if (Input::KeyPressed("J") || Input::KeyPressed("Space")) attack_ = true;
    if (Input::KeyPressed("K") || Input::KeyPressed("Left Shift")) dash_ = true;
    if (Input::KeyPressed("L")) secondary_ = true;
    if (Input::KeyPressed("Q")) ability_ = true;
}

Ref<HeroInput> HeroInput::Find() {
    return FindObjectOfType<HeroInput>();
}

void TouchStick::Set(glm::vec2 canvasPoint) {
    glm::vec2 offset = canvasPoint - centre_;
    if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
    if (knob) knob->Get<RectTransform>()->SetAnchoredPosition(offset);
    if (input) input->stick = offset / radius;
}

void TouchStick::OnPointerDown(PointerEventData& e) {
    centre_ = Owner().Get<RectTransform>()->WorldPosition();
    Set(e.position);
}

void TouchStick::OnDrag(PointerEventData& e) {
    Set(e.position);
}

void TouchStick::OnPointerUp(PointerEventData&) {
    if (knob) knob->Get<RectTransform>()->SetAnchoredPosition({0, 0});
    if (input) input->stick = {0, 0};
}

}  // namespace content
