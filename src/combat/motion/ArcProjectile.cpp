/*
 * Moves an object along a chosen trajectory, previews that trajectory as a line, and holds two
 * small components, a timed bomb and a spinner. PlayArc stores the start and has SetUpFlight
 * derive length, direction and velocity; OnUpdate then advances the flight by one step until the
 * step function clears `_playArc`. The preview runs beside it under its own flag, `_render`, but
 * shares `_StartPosition`, `_target`, `_maxDistance` and `_velocity` with the flight, so a change
 * to SetUpFlight affects both.
 */
#include "combat/motion/ArcProjectile.h"

#include <algorithm>
#include <cmath>

#include "combat/enemies/Enemy.h"
#include "combat/perks/PerkManager.h"
#include "combat/perks/PerkTargets.h"
#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Euler.h"

namespace game {

namespace {

constexpr glm::vec3 kForward{0, 0, 1};
constexpr glm::vec3 kUp{0, 1, 0};
// The preview's step: seconds for the thrown trajectories, curve time for the shaped ones.
constexpr float kStep = 0.02f;

// An empty curve counts as ending at 0, which makes StepPath stop at the first forward step.
float LastKeyTime(const platform::Curve& curve) {
    return curve.keys.empty() ? 0.0f : curve.keys.back().time;
}

glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    // Tiny vectors become exactly zero, which lets callers test for "no direction" with == and
    // avoids dividing by almost nothing.
    return length <= 1e-5f ? glm::vec3(0) : v / length;
}

/// Turns `from` toward `to` by at most `maxRadians`, keeping its length.
glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians) {
    const float length = glm::length(from);
    const glm::vec3 a = NormalisedOrZero(from), b = NormalisedOrZero(to);
    if (a == glm::vec3(0) || b == glm::vec3(0)) return from;
    // Rounding can push the dot product just past 1 or -1, where acos gives NaN; hence the clamp.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b * length;
    glm::vec3 axis = glm::cross(a, b);
    // Opposite directions have no cross product to turn about, so the up axis stands in.
    if (glm::length(axis) < 1e-6f) axis = kUp;
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * a * length;
}

}  // namespace

// Solves h = d·tan(a) - 4.905·t² with t = d / (v·cos(a)) for v, 4.905 being half of `kGravity`. At
// 45 degrees, with d = 10 and h = 0, the root is about 1.428 and the speed about 9.9. The target
// has to lie below the launch line (h < d·tan(a)), or the root has no usable value.
float ArcProjectile::TargetLaunchSpeed(glm::vec3 start, glm::vec3 target, float angleDegrees) {
    const float a = glm::radians(angleDegrees);
    const float d = glm::length(glm::vec2(target.x - start.x, target.z - start.z));
    const float h = target.y - start.y;
    return d / (std::cos(a) * std::sqrt((h - d * std::tan(a)) / -4.905f));
}

std::vector<glm::vec3> ArcProjectile::Thin(const std::vector<glm::vec3>& points, int most) {
    // A limit of 0, the default of `_MaxPoints`, means no thinning.
    if (most <= 0 || std::ssize(points) <= most) return points;
    // Truncation lets the result exceed `most`: 10 points with a limit of 4 give k = 2, so indices
    // 0, 2, 4, 6, 8 and then 9 are kept, six in all.
    const std::size_t k = points.size() / static_cast<std::size_t>(most);
    std::vector<glm::vec3> kept;
    std::size_t i = 0;
    for (; i < points.size(); i += k) kept.push_back(points[i]);
    // i - k is the last index kept; the test avoids adding the end point twice.
    if (i - k != points.size() - 1) kept.push_back(points.back());
    return kept;
}

void ArcProjectile::Face(glm::vec3 direction) {
    const glm::vec3 d = NormalisedOrZero(direction);
    if (d == glm::vec3(0)) return;
    // Looking almost straight up or down is undefined with an up vector along the same line, so
    // the forward axis takes its place.
    Owner().SetRotation(glm::quatLookAtLH(d, std::abs(d.y) > 0.999f ? kForward : kUp));
}

void ArcProjectile::SetUpFlight(glm::vec3 from) {
    // For homing this is the build-up's length, its last key time multiplied by the speed;
    // otherwise it is the straight distance to the target.
    _maxDistance =
        _TrajectoryType == TrajectoryType::Homing ? LastKeyTime(_BuildUp) * _Speed : glm::distance(from, _target);
    if (_TrajectoryType == TrajectoryType::Target) {
        const glm::vec3 flat = NormalisedOrZero(glm::vec3(_target.x - from.x, 0, _target.z - from.z));
        // A target straight above or below gives no horizontal direction, so the path keeps the
        // identity rotation.
        _pathRotation = flat == glm::vec3(0) ? glm::quat(1, 0, 0, 0) : glm::quatLookAtLH(flat, kUp);
        _targetInitialSpeed = TargetLaunchSpeed(from, _target, _InitialAngle);
        float yaw = std::atan2(flat.x, flat.z);
        if (yaw < 0) yaw += 2 * glm::pi<float>();
        const float a = glm::radians(_InitialAngle);
        // Yaw is measured from +Z toward +X: a yaw of 90 degrees with a launch angle of 30 gives
        // about (0.87, 0.5, 0).
        const glm::vec3 launch{std::sin(yaw) * std::cos(a), std::sin(a), std::cos(yaw) * std::cos(a)};
        _velocity = launch * _targetInitialSpeed;
    } else {
        _pathRotation = platform::FromEuler(_PathRotation);
        // Taken from the facing at this moment, so a kinematic throw has to be aimed before
        // PlayArc.
        _velocity = Owner().Forward() * _InitialSpeed;
    }
}

void ArcProjectile::PlayArc() {
    _elapsedTime = 0;
    _traveledDistance = 0;
    _StartPosition = Owner().Position();
    SetUpFlight(_StartPosition);
    _playArc = true;
}

void ArcProjectile::PlayArc(glm::vec3 target) {
    // Stored first because SetUpFlight, called through PlayArc, measures from it.
    _target = target;
    PlayArc();
}

void ArcProjectile::StartRenderer(platform::Ref<platform::Object> target, glm::vec4 colour) {
    if (!_LineTracer) return;
    _StartPosition = Owner().Position();
    _render = true;
    _pause = false;
    _LineTracer->color = colour;
    _targetTransform = target;
    if (target) _target = target->Position();
    SetUpFlight(_StartPosition);
}

// The line is still drawn while paused; only the tracking stops, with the aim held at the target's
// position now.
void ArcProjectile::PauseRenderer() {
    _pause = true;
    if (_targetTransform) _target = _targetTransform->Position();
}

void ArcProjectile::StopRenderer() {
    if (!_LineTracer) return;
    _render = false;
    _pause = false;
    _LineTracer->points.clear();
}

void ArcProjectile::ChangeRendererColor(glm::vec4 colour) {
    if (_LineTracer) _LineTracer->color = colour;
}

void ArcProjectile::OnUpdate() {
    if (_playArc) {
        switch (_TrajectoryType) {
            case TrajectoryType::Path: StepPath(_Curve, true); break;
            case TrajectoryType::Kinematic: StepFall(_Mass); break;
            case TrajectoryType::Homing: StepHoming(); break;
            // Gravity is unscaled here because TargetLaunchSpeed solved for plain gravity; using
            // `_Mass` would make the throw miss.
            case TrajectoryType::Target: StepFall(1); break;
        }
    }
    if (_render) DrawPreview();
}

void ArcProjectile::StepPath(const platform::Curve& curve, bool faceWhile) {
    const float step = _Speed * platform::Time::DeltaTime();
    const float last = LastKeyTime(curve);
    _traveledDistance += step;
    // Progress is the share of `_maxDistance` covered, compared with the curve's last key time.
    // With a last key at 1 and a distance of 10, the flight ends once more than 10 units are
    // covered. The first test also guards the divisions below.
    if (_maxDistance <= 0 || last < _traveledDistance / _maxDistance) {
        _playArc = false;
        return;
    }
    const glm::vec3 dir = _pathRotation * kForward;
    const auto heightAt = [&](float travelled) {
        return _StartPosition.y + curve.Evaluate(travelled / _maxDistance / last) * _maxDistance;
    };
    glm::vec3 at = Owner().Position();
    at.x += dir.x * step;
    at.z += dir.z * step;
    // The height is computed afresh from the start height, while x and z add up step by step.
    at.y = heightAt(_traveledDistance);
    Owner().SetPosition(at);
    const bool face =
        faceWhile ? _traveledDistance + step < _maxDistance : last > (_traveledDistance + step) / _maxDistance;
    // Facing needs the height one step ahead, so near the end the object keeps its last heading.
    if (face) {
        const glm::vec3 next{at.x + dir.x * step, heightAt(_traveledDistance + step), at.z + dir.z * step};
        Face(next - at);
    }
}

void ArcProjectile::StepFall(float gravityFactor) {
    const float dt = platform::Time::DeltaTime();
    _elapsedTime += dt;
    if (_elapsedTime > _LifeExpectancy) {
        _playArc = false;
        return;
    }
    // The position moves before gravity changes the velocity, the same order as in the preview's
    // loops.
    Owner().SetPosition(Owner().Position() + _velocity * dt);
    _velocity.y += dt * -kGravity * gravityFactor;
    Face(_velocity);
}

void ArcProjectile::StepHoming() {
    const float dt = platform::Time::DeltaTime();
    _elapsedTime += dt;
    // The time spent in the build-up counts too. Reaching the target doesn't end the flight; this
    // limit does.
    if (_elapsedTime > _LifeExpectancy) {
        _playArc = false;
        return;
    }
    const float last = LastKeyTime(_BuildUp);
    const float step = _Speed * dt;
    if (!_FollowBuildUp || _maxDistance <= 0 || last < (_traveledDistance + step) / _maxDistance) {
        // Still counted while homing, so the build-up can't resume.
        _traveledDistance += step;
        // A turn of at most `_AngularSpeed` · dt radians gives the homing path its curve instead
        // of a snap to the target.
        const glm::vec3 facing = RotateTowards(Owner().Forward(), _target - Owner().Position(), _AngularSpeed * dt);
        Face(facing);
        Owner().SetPosition(Owner().Position() + NormalisedOrZero(facing) * step);
        return;
    }
    StepPath(_BuildUp, false);
    _playArc = true;  // the build-up's end hands over to homing rather than ending the flight
}

void ArcProjectile::DrawPreview() {
    if (!_LineTracer) return;
    if (!_pause && _targetTransform) {
        _target = _targetTransform->Position();
        // The launch velocity depends on the target, so it is solved again as the target moves.
        if (_TrajectoryType == TrajectoryType::Target) SetUpFlight(_StartPosition);
    }
    std::vector<glm::vec3> points;
    const auto curvePoints = [&](const platform::Curve& curve) {
        const glm::vec3 dir = _pathRotation * kForward;
        for (float t = 0; t <= LastKeyTime(curve); t += kStep)
            points.push_back({_StartPosition.x + t * dir.x * _maxDistance,
                              _StartPosition.y + curve.Evaluate(t) * _maxDistance,
                              _StartPosition.z + t * dir.z * _maxDistance});
    };
    switch (_TrajectoryType) {
        case TrajectoryType::Path: curvePoints(_Curve); break;
        case TrajectoryType::Kinematic: {
            const glm::vec3 facing = Owner().Forward();
            glm::vec3 at = _StartPosition;
            float vy = facing.y * _InitialSpeed;
            points.push_back(at);
            for (float t = kStep; t <= _PreRender; t += kStep) {
                at.x += facing.x * _InitialSpeed * kStep;
                at.z += facing.z * _InitialSpeed * kStep;
                at.y += vy * kStep;
                // One step of gravity: 9.81 · 0.02 = 0.1962, scaled by `_Mass` as in StepFall.
                vy -= _Mass * 0.1962f;
                points.push_back(at);
            }
            break;
        }
        case TrajectoryType::Homing:
            if (_FollowBuildUp) curvePoints(_BuildUp);
            points.push_back(_target);
            break;
        case TrajectoryType::Target: {
            glm::vec3 at = _StartPosition;
            glm::vec3 v = _velocity;
            points.push_back(at);
            // The cap on points ends the loop when the path never comes within 1 unit of the
            // target.
            while (glm::distance(at, _target) > 1 && points.size() < 200) {
                at += v * kStep;
                v.y -= 0.1962f;
                points.push_back(at);
            }
            points.push_back(_target);
            points = Thin(points, _MaxPoints);
            break;
        }
    }
    _LineTracer->points = std::move(points);
}

// ---- the bomb ----

void BombLogic::OnEnable() {
    // Explode ends by deactivating the object, so enabling it again starts a fresh countdown.
    StartRoutine(Explode());
}

platform::Routine BombLogic::Explode() {
    co_await platform::Seconds(_StartWaitTime);
    if (_ExplosionFireBall) _ExplosionFireBall->SetActive(true);
    if (_BombFuse) _BombFuse->SetActive(false);
    if (_RollBomb) _RollBomb->SetActive(false);
    // Looked up after the wait, so the perk's state at the explosion decides the damage; without
    // an active perk the share is 0.
    const BasePerk* perk = PerkManager::Instance()->GetActivePerk(_DmgPercentage);
    const float share = perk ? perk->GetCurrentPerkDataPercentageValue() : 0.0f;
    const glm::vec3 here = Owner().Position();
    for (const EnemyObject& entry : PerkTargets::CurrentArenaEnemies()) {
        Enemy* enemy = entry.EnemyScript.TryGet();
        if (!enemy || enemy->DeadBeforAnim) continue;
        if (glm::distance(enemy->Owner().Position(), here) > _maxDistance) continue;
        PerkTargets::Hit(*enemy, share * GameManager::Instance()->DamageBaseWithPerk(), HeroDamageType::Normal,
                         StatusAilment::EXPLOSION, false);
        PerkTargets::UpdateHealthBar();
    }
    co_await platform::Seconds(3);
    Owner().SetActive(false);
    if (_ExplosionFireBall) _ExplosionFireBall->SetActive(false);
    if (_BombFuse) _BombFuse->SetActive(true);
    if (_RollBomb) _RollBomb->SetActive(true);
}

void ProjecticleRotate::OnUpdate() {
    if (duration <= 0) return;
    // The part of a full `duration` that this update covers: 0.02 s of 1 s turns 360 degrees into
    // 7.2.
    const float share = platform::Time::DeltaTime() / duration;
    const glm::quat turn(glm::radians(glm::vec3(xDegrees, yDegrees, zDegrees) * share));
    Owner().SetLocalRotation(Owner().LocalRotation() * turn);
}

}  // namespace game
