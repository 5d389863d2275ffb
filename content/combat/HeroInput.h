#pragma once
// What the player asks of the hero this frame, from the on-screen stick and buttons or from the desk keys:
//   move          stick, or WASD / arrow keys
//   attack        the sword button, J or Space; held, it keeps swinging
//   dash          the dash button, K or Left Shift
//   secondary     the playstyle button, L
//   ability       the ability button, Q
// Presses are kept until the hero's machines take them, so a tap between two frames is never lost.

#include <glm/glm.hpp>

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"

namespace content {

class HeroInput : public platform::Component {
public:
    glm::vec2 stick{0};                                // -1..1 on the screen's axes, from the on-screen stick
    platform::Ref<platform::Selectable> attackButton;  // the sword button, whose press is held as the keys are

    void OnUpdate() override;

    /// The wanted move on the screen's axes (x right, y up), length at most 1; `ScreenAxes` puts it on the ground.
    glm::vec2 Move() const { return move_; }
    /// An attack asked for: a press not yet taken, or the attack held down (the button, J or Space), which asks
    /// again at every look, so the combo keeps going for as long as the finger stays.
    bool TakeAttack() { return Take(attack_) || attackHeld_; }
    bool TakeDash() { return Take(dash_); }
    bool TakeSecondary() { return Take(secondary_); }
    bool TakeAbility() { return Take(ability_); }

    void PressAttack() { attack_ = true; }
    void PressDash() { dash_ = true; }
    void PressSecondary() { secondary_ = true; }
    void PressAbility() { ability_ = true; }

    static platform::Ref<HeroInput> Find();

private:
    static bool Take(bool& flag) {
        const bool was = flag;
        flag = false;
        return was;
    }
    glm::vec2 move_{0};
    bool attack_ = false, dash_ = false, secondary_ = false, ability_ = false;
    bool attackHeld_ = false;
};

/// The ground directions that the main camera shows as right and as up on the screen. Every control and the bot
/// go through it, so a move that points right on screen walks the hero right on screen, whatever the camera.
struct ScreenAxes {
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 0, 1};

    /// The main camera's axes; the world's x and z when there is no camera or it looks straight down its roll.
    static ScreenAxes OfMainCamera();
    glm::vec3 ToGround(glm::vec2 screen) const { return right * screen.x + up * screen.y; }
    glm::vec2 ToScreen(glm::vec3 ground) const { return {glm::dot(ground, right), glm::dot(ground, up)}; }
};

/// The on-screen stick: press anywhere on its pad and drag; the knob follows within the pad's radius.
class TouchStick : public platform::Component,
                   public platform::IPointerDownHandler,
                   public platform::IPointerUpHandler,
                   public platform::IBeginDragHandler,
                   public platform::IDragHandler,
                   public platform::IEndDragHandler {
public:
    platform::Ref<platform::Object> knob;
    platform::Ref<HeroInput> input;
    float radius = 150;

    void OnPointerDown(platform::PointerEventData& e) override;
    void OnPointerUp(platform::PointerEventData& e) override;
    void OnBeginDrag(platform::PointerEventData& e) override { OnDrag(e); }
    void OnDrag(platform::PointerEventData& e) override;
    void OnEndDrag(platform::PointerEventData& e) override { OnPointerUp(e); }

private:
    void Set(glm::vec2 canvasPoint);
    glm::vec2 centre_{0};
};

}  // namespace content
