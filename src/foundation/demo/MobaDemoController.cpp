#include "foundation/demo/MobaDemoController.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Input.h"

namespace game {
namespace {

/// The signed turn from `current` to `target`, in -180..180 degrees.
float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0) d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

/// A critically damped step from `current` toward `target` (degrees, the shorter way round) that settles in about
/// `smoothTime`, over `dt`, with no speed limit; `velocity` carries over between steps.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0) return current;
    target = current + DeltaAngle(current, target);
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    if ((target - current > 0) == (output > target)) {  // never overshoots
        output = target;
        velocity = 0;
    }
    return output;
}

}  // namespace

void MobaDemoController::OnStart() {
    agent_ = Owner().Get<platform::NavAgent>();
}

void MobaDemoController::OnUpdate() {
    using namespace platform;
    if (!Input::MouseButtonHeld(Input::MouseButton::Right)) return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const auto hit = Physics::Raycast(ray.origin, ray.direction);
    if (!hit) return;
    if (agent_) agent_->SetDestination(hit->point);
    const glm::vec3 to = hit->point - Owner().Position();
    if (std::abs(to.x) < 1e-6f && std::abs(to.z) < 1e-6f) return;  // right underfoot: no heading
    const float heading = glm::degrees(std::atan2(to.x, to.z));
    const float dt = Time::DeltaTime();
    const float turned =
        SmoothDampAngle(Owner().EulerAngles().y, heading, rotateVelocity_, rotateSpeedMovement * 5 * dt, dt);
    Owner().SetEulerAngles({0, turned, 0});
}

}  // namespace game
