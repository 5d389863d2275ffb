/*
 * Runs one pooled particle through a small state machine: Spawn places it and sets SPAWNING, and
 * OnFixedUpdate takes it through WAITING, LOWERING and MOVING until Complete pays out and hides
 * it. The setters for screen, value, batch and currency must run before the flight, since Spawn
 * reads Screen and Complete uses the rest. position_ is the place the logic works with; the
 * rectangle's anchors merely follow it.
 */
#include "shell/currency/CurrencyController.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// A vector of almost no length gives zero, which avoids a division by zero and leaves the particle
// standing still.
glm::vec2 Normalised(glm::vec2 v) {
    const float length = glm::length(v);
    return length < 1e-5f ? glm::vec2(0) : v / length;
}

}  // namespace

void CurrencyController::SetCurrency(CurrencyType kind, const platform::Sprite* sprite) {
    type = kind;
    if (Image) Image->SetSprite(sprite);
}

void CurrencyController::Spawn(glm::vec3 start, platform::Ref<platform::RectTransform> target) {
    ElapsedTime = 0;
    MovingTime = 0;
    EndPosition = target;
    // The scaled size must be known before PlaceAt below, which divides by it.
    if (Screen) {
        const auto scale = Screen->WorldScale();
        const auto size = Screen->Size();
        ScaledScreen = {0, 0, size.x * scale.x, size.y * scale.y};
    } else {
        ScaledScreen = {0, 0, 1080, 1920};
    }
    // One random vector gives both the offset, up to RandomRadius from the start, and the
    // direction, so the particle drifts outward.
    const glm::vec2 p = platform::Random::Shared().InsideUnitCircle();
    Direction = Normalised(p);
    if (Image) Image->SetAlpha(0);
    PlaceAt(glm::vec2(start) + p * RandomRadius);
    state = CurrencyParticleState::SPAWNING;
}

glm::vec2 CurrencyController::CanvasPosition() const {
    return position_;
}

void CurrencyController::PlaceAt(glm::vec2 canvasPoint) {
    position_ = canvasPoint;
    auto rect = Owner().Get<platform::RectTransform>();
    if (!rect) return;
    const glm::vec2 size{ScaledScreen.z - ScaledScreen.x, ScaledScreen.w - ScaledScreen.y};
    if (size.x <= 0 || size.y <= 0) return;
    // The point becomes a fraction of the screen: (540, 480) on 1080 by 1920 gives the anchor
    // (0.5, 0.25). With a zero anchored position, the rectangle sits exactly on it.
    const glm::vec2 anchor = (canvasPoint - glm::vec2(ScaledScreen.x, ScaledScreen.y)) / size;
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition({0, 0});
}

void CurrencyController::Move(float speed) {
    PlaceAt(position_ + Direction * speed * platform::Time::UnscaledDeltaTime());
}

void CurrencyController::OnFixedUpdate() {
    const float dt = platform::Time::UnscaledDeltaTime();
    // Flight time has its own counter, so the earlier phases do not use up the flight's time
    // limit.
    if (state == CurrencyParticleState::MOVING) {
        MovingTime += dt;
    } else {
        ElapsedTime += dt;
    }
    switch (state) {
        case CurrencyParticleState::SPAWNING:
            Move(AppearSpeed);
            if (Image) Image->SetAlpha(TimeToAppear > 0 ? std::min(ElapsedTime / TimeToAppear, 1.0f) : 1.0f);
            if (ElapsedTime >= TimeToAppear) {
                if (Image) Image->SetAlpha(1);
                ElapsedTime = 0;
                state = CurrencyParticleState::WAITING;
            }
            break;
        case CurrencyParticleState::WAITING:
            if (ElapsedTime >= TransitionTime) {
                ElapsedTime = 0;
                Direction = {0, -1};
                state = CurrencyParticleState::LOWERING;
            }
            break;
        case CurrencyParticleState::LOWERING:
            Move(LowerSpeed);
            if (ElapsedTime >= TimeToLower) {
                ElapsedTime = 0;
                const glm::vec2 target = EndPosition ? EndPosition->WorldPosition() : position_;
                // The direction is fixed once here and the flight stays straight, though the
                // distance check below reads the counter's position anew each step. Without a
                // counter, the target is the particle's own place and it completes on its first
                // MOVING step.
                Direction = Normalised(target - position_);
                state = CurrencyParticleState::MOVING;
            }
            break;
        case CurrencyParticleState::MOVING: {
            Move(MoveSpeed);
            const glm::vec2 target = EndPosition ? EndPosition->WorldPosition() : position_;
            // At the default speed of 2500, a step of 0.02 seconds covers 50 units, so the radius
            // allows for stopping short of the exact point. The time limit ends a flight that does
            // not come that close.
            if (glm::length(target - position_) <= 50 || MovingTime >= MoveTilTillManualDissapear) Complete();
            break;
        }
        case CurrencyParticleState::NONE: break;
    }
}

void CurrencyController::Complete() {
    if (Image) Image->SetAlpha(0);
    // Being inactive is what makes the particle available to the manager's pool again.
    Owner().SetActive(false);
    state = CurrencyParticleState::NONE;
    switch (type) {
        case CurrencyType::ENERGY: ProfileManager::AddLateEnergy(Value); break;
        case CurrencyType::GOLD: ProfileManager::AddLateCoins(Value); break;
        case CurrencyType::GEM: ProfileManager::AddLateGems(Value); break;
        case CurrencyType::XP: break;
    }
    // Raised after the balance has changed, so listeners to the end of the fly-in already find
    // this particle's value added.
    ReachedEndEvent.Raise(Batch);
}

}  // namespace game
