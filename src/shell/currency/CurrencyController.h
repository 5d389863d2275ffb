#pragma once
// One particle of the currency fly-in. It pops out around its start in a random direction, fades in, waits, sinks,
// then flies straight at its counter and, on arrival (or after `MoveTilTillManualDissapear` seconds of flight), adds
// its value to the shown balance and reports its spawn point. It moves only in physics steps, so it stands still
// while game time is frozen.

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/currency/CurrencyType.h"

namespace platform {
class Sprite;
}

namespace game {

class CurrencyController : public platform::Component {
public:
    enum class CurrencyParticleState { SPAWNING = 0, WAITING = 1, LOWERING = 2, MOVING = 3, NONE = 4 };

    // Wired by content.
    platform::Ref<platform::Image> Image;
    const platform::Sprite* Gem = nullptr;
    const platform::Sprite* Gold = nullptr;
    const platform::Sprite* Energy = nullptr;
    const platform::Sprite* XP = nullptr;
    float AppearSpeed = 200;
    float TimeToAppear = 0.2f;
    float TransitionTime = 0.2f;
    float LowerSpeed = 100;
    float TimeToLower = 0.15f;
    float MoveSpeed = 2500;
    float RandomRadius = 120;
    float MoveTilTillManualDissapear = 2;

    // State.
    platform::Ref<platform::RectTransform> Screen;
    platform::UiRect ScaledScreen{0};
    platform::Ref<platform::RectTransform> EndPosition;
    glm::vec2 Direction{0};
    float ElapsedTime = 0;
    float MovingTime = 0;
    CurrencyParticleState state = CurrencyParticleState::NONE;
    int Value = 0;
    CurrencyType type = CurrencyType::GEM;
    int Batch = 0;

    /// Raised with `Batch` when the particle arrives.
    platform::Event<int> ReachedEndEvent;

    /// Takes the kind and its picture.
    void SetCurrency(CurrencyType kind, const platform::Sprite* sprite);
    void SetScreen(platform::Ref<platform::RectTransform> screen) { Screen = screen; }
    void SetValue(int value) { Value = value; }
    void SetBatch(int batch) { Batch = batch; }
    /// Starts the flight from `start` (canvas units) toward `target`.
    void Spawn(glm::vec3 start, platform::Ref<platform::RectTransform> target);
    /// Moves along `Direction` at `speed` for one step.
    void Move(float speed);
    /// Arrives: hides, adds the value to the shown balance and reports the batch.
    void Complete();

    /// The particle's place on the canvas.
    glm::vec2 CanvasPosition() const;

    void OnFixedUpdate() override;

private:
    void PlaceAt(glm::vec2 canvasPoint);
    glm::vec2 position_{0};
};

}  // namespace game
