#pragma once
// Flies its object along one of four trajectories and can draw the predicted one with a line:
//   Path       along `_PathRotation`, at `_Speed`, with the height shaped by `_Curve` over the flight's length;
//   Kinematic  thrown at `_InitialSpeed` along its facing, under gravity times `_Mass`, for `_LifeExpectancy` s;
//   Homing     optionally a shaped build-up (`_BuildUp`), then turning toward the target at `_AngularSpeed`;
//   Target     thrown at `_InitialAngle` with the speed that lands it on the target.
// Turret traps aim with it and chest drops throw their items with it. Motion runs on game time.

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/perks/Perks.h"
#include "platform/animation/Curve.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class LineRenderer;
}

namespace game {

class ArcProjectile : public platform::Component {
public:
    enum class TrajectoryType { Path = 0, Kinematic = 1, Homing = 2, Target = 3 };
    static constexpr float kGravity = 9.81f;

    TrajectoryType _TrajectoryType = TrajectoryType::Path;
    float _PreRender = 0;
    glm::vec3 _StartPosition{0};
    glm::vec3 _PathRotation{0};  // degrees
    float _Speed = 0;
    platform::Curve _Curve;
    float _InitialSpeed = 0;
    float _LifeExpectancy = 0;
    float _Mass = 1;
    float _AngularSpeed = 0;  // radians per second
    bool _FollowBuildUp = false;
    platform::Curve _BuildUp;
    float _InitialAngle = 0;  // degrees
    float _targetInitialSpeed = 0;
    platform::Ref<platform::LineRenderer> _LineTracer;
    int _MaxPoints = 0;
    glm::vec3 _target{0};
    bool _playArc = false;
    float _maxDistance = 0;
    float _traveledDistance = 0;
    glm::vec3 _velocity{0};
    float _elapsedTime = 0;
    glm::quat _pathRotation{1, 0, 0, 0};
    platform::Ref<platform::Object> _targetTransform;
    bool _render = false;
    bool _pause = false;

    void OnUpdate() override;

    void PlayArc();
    void PlayArc(glm::vec3 target);
    void Stop() { _playArc = false; }
    void StartRenderer(platform::Ref<platform::Object> target, glm::vec4 colour);
    void PauseRenderer();
    void StopRenderer();
    void ChangeRendererColor(glm::vec4 colour);

    /// The launch speed that lands a throw at `angleDegrees` from `start` on `target`.
    static float TargetLaunchSpeed(glm::vec3 start, glm::vec3 target, float angleDegrees);
    /// Keeps every k-th point (k = count / most, truncated) and the last one; all of them when they fit.
    static std::vector<glm::vec3> Thin(const std::vector<glm::vec3>& points, int most);

private:
    void SetUpFlight(glm::vec3 from);
    void StepPath(const platform::Curve& curve, bool faceWhile);
    void StepFall(float gravityFactor);
    void StepHoming();
    void DrawPreview();
    void Face(glm::vec3 direction);
};

/// A bomb: waits, explodes, damages the live enemies of the arena within reach by the share of the perk it names,
/// then hides itself, ready for its next use.
class BombLogic : public platform::Component {
public:
    platform::Ref<platform::Object> _ExplosionFireBall, _BombFuse, _RollBomb;
    float _StartWaitTime = 0;
    Perks _DmgPercentage = Perks::DeathBomb;
    float _maxDistance = 5;

    void OnEnable() override;

private:
    platform::Routine Explode();
};

/// Keeps its object spinning about its own axes by the given degrees every `duration` seconds.
class ProjecticleRotate : public platform::Component {
public:
    float duration = 1;
    float xDegrees = 360, yDegrees = 0, zDegrees = 0;
    void OnUpdate() override;
};

}  // namespace game
