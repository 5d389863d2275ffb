/*
 * Merges the touch stick and the desk keys into one move vector and a set of latched presses.
 * TouchStick turns pointer events into the shared `stick` field, and OnUpdate reads that field and
 * the keys each frame. ScreenAxes then supplies the ground directions that give such a screen move
 * its meaning in the world.
 */
#include "content/combat/HeroInput.h"

#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"

namespace content {

using namespace platform;

void HeroInput::OnUpdate() {
    glm::vec2 keys{Input::Axis("Horizontal"), Input::Axis("Vertical")};
    // The stick replaces the keys rather than adding to them once it leaves a small dead zone of
    // 0.05.
    glm::vec2 wanted = glm::length(stick) > 0.05f ? stick : keys;
    // Two keys at once give (1, 1), about 1.41 long, cut here to (0.71, 0.71); shorter stick moves
    // keep their length.
    if (glm::length(wanted) > 1) wanted = glm::normalize(wanted);
    move_ = wanted;
    if (Input::KeyPressed("J") || Input::KeyPressed("Space")) attack_ = true;
    attackHeld_ = Input::KeyHeld("J") || Input::KeyHeld("Space") || (attackButton && attackButton->IsPressed());
    if (Input::KeyPressed("K") || Input::KeyPressed("Left Shift")) dash_ = true;
    if (Input::KeyPressed("L")) secondary_ = true;
    if (Input::KeyPressed("Q")) ability_ = true;
}

ScreenAxes ScreenAxes::OfMainCamera() {
    ScreenAxes axes;
    const Camera* camera = Camera::Main();
    if (!camera) return axes;
    // The camera's right, laid on the ground; up on the screen is the ground direction a quarter turn from it.
    const glm::vec3 right = camera->Owner().Right();
    const glm::vec3 flat{right.x, 0, right.z};
    if (glm::length(flat) < 1e-3f) return axes;
    axes.right = glm::normalize(flat);
    // With right at (1, 0, 0) this gives up as (0, 0, 1), matching the defaults.
    axes.up = glm::cross(axes.right, glm::vec3(0, 1, 0));
    return axes;
}

Ref<HeroInput> HeroInput::Find() {
    return FindObjectOfType<HeroInput>();
}

void TouchStick::Set(glm::vec2 canvasPoint) {
    glm::vec2 offset = canvasPoint - centre_;
    if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
    if (knob) knob->Get<RectTransform>()->SetAnchoredPosition(offset);
    // With a radius of 150, a drag of 75 to the right gives (0.5, 0).
    if (input) input->stick = offset / radius;
}

void TouchStick::OnPointerDown(PointerEventData& e) {
    const UiRect pad = Owner().Get<RectTransform>()->WorldRect();
    centre_ = {(pad.x + pad.z) / 2, (pad.y + pad.w) / 2};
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
