#pragma once
// Flies its object along a trajectory. TODO(#8): the path, homing and target flights and the preview line; until
// then only the thrown flight (`Kinematic`) that the chest drops use: launched at `_InitialSpeed` along the
// object's facing, under gravity times `_Mass`, facing where it flies, for at most `_LifeExpectancy` seconds. Motion
// runs on game time.

#include <glm/glm.hpp>

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class ArcProjectile : public platform::Component {
public:
    enum class TrajectoryType { Path = 0, Kinematic = 1, Homing = 2, Target = 3 };
    static constexpr float kGravity = 9.81f;

    TrajectoryType _TrajectoryType = TrajectoryType::Path;
    glm::vec3 _StartPosition{0};
    float _InitialSpeed = 0;
    float _LifeExpectancy = 0;
    float _Mass = 1;
    glm::vec3 _target{0};
    bool _playArc = false;
    glm::vec3 _velocity{0};
    float _elapsedTime = 0;

    void OnUpdate() override {
        if (!_playArc) return;
        const float dt = platform::Time::DeltaTime();
        _elapsedTime += dt;
        if (_LifeExpectancy > 0 && _elapsedTime > _LifeExpectancy) {
            _playArc = false;
            return;
        }
        _velocity.y -= kGravity * _Mass * dt;
        Owner().SetPosition(Owner().Position() + _velocity * dt);
        if (glm::length(_velocity) > 1e-4f) Owner().SetForward(_velocity);  // the body faces where it flies
    }

    /// Starts a flight from the current position.
    void PlayArc() {
        _StartPosition = Owner().Position();
        _velocity = Owner().Forward() * _InitialSpeed;
        _elapsedTime = 0;
        _playArc = true;
    }
    void PlayArc(glm::vec3 target) {
        _target = target;
        PlayArc();
    }
    void Stop() { _playArc = false; }
};

}  // namespace game
