/*
 * Simulates particles for the systems that have work to do. Play and Emit put a system on a shared
 * list, and the frame update steps each listed system by its own choice of clock. A step ages and
 * moves the live particles, then emits what the bursts and the rate owe for that slice of time. A
 * system leaves the list when it is neither playing nor holding particles, or when it is disabled
 * or destroyed.
 */
#include "platform/animation/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationFrame.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

detail::ActiveList<ParticleSystem>& systems() {
    static detail::ActiveList<ParticleSystem> list;
    return list;
}

constexpr float kGravity = 9.81f;
// Bounds the burst loop in Step, which would otherwise run very long when a tiny duration meets a
// long frame.
constexpr int kMaxCyclesPerFrame = 1000;

}  // namespace

void detail::UpdateParticleSystems() {
    systems().ForEach([](ParticleSystem& p) {
        // The handlers sit inside the loop so that one failing system is reported and the others
        // still get their step.
        try {
            p.Step(p.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
        } catch (const std::exception& e) {
            Errors::Report(p.Owner().Path() + " (ParticleSystem)", e.what());
        } catch (...) {
            Errors::Report(p.Owner().Path() + " (ParticleSystem)", "unknown exception");
        }
    });
}

ParticleSystem::~ParticleSystem() {
    systems().Remove(this);
}

void ParticleSystem::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    emitting_ = false;
    particles_.clear();
    systems().Remove(this);
}

// Emit needs this as well as Play: particles emitted by a stopped system age only if it is on the
// list.
void ParticleSystem::Wake() {
    detail::EnsureAnimationFrame();
    systems().Add(this);
}

void ParticleSystem::Play() {
    if (playing_ || !IsActiveAndEnabled()) return;
    playing_ = true;
    emitting_ = true;
    // Lets the first step include time 0 itself, so that a burst set at 0 fires.
    fresh_ = true;
    time_ = 0;
    rateDebt_ = 0;
    Wake();
}

// The system stays listed here; its next Step takes it off once no particles are left.
void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    if (count <= 0 || !IsActiveAndEnabled()) return;
    EmitAged(count, 0);
    Wake();
}

glm::vec3 ParticleSystem::WorldPosition(const Particle& p) const {
    return simulationSpace == SimulationSpace::World ? p.position : Owner().TransformPoint(p.position);
}

void ParticleSystem::EmitAged(int count, float age) {
    const Object& o = Owner();
    const bool world = simulationSpace == SimulationSpace::World;
    // In local space, world down is turned into the object's axes, so particles fall downward
    // however the object is rotated.
    const glm::vec3 gravity =
        (world ? glm::vec3(0, -1, 0) : o.InverseTransformDirection(glm::vec3(0, -1, 0))) * kGravity * gravityModifier;
    // The tangent grows without bound towards 90 degrees, so the angle stops at 89.
    const float tanAngle = std::tan(glm::radians(std::clamp(angle, 0.0f, 89.0f)));
    // Particles beyond `maxParticles` are dropped, not owed for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        glm::vec3 position{0};
        glm::vec3 direction{0, 0, 1};
        switch (shape) {
            case ParticleShape::Sphere:
                direction = random_.OnUnitSphere();
                // The cube root fills the ball evenly: half the radius encloses an eighth of the
                // volume, and a draw of 0.125 lands at 0.5.
                position = direction * radius * std::cbrt(random_.Value());
                break;
            case ParticleShape::Circle: {
                const glm::vec2 d = random_.InsideUnitCircle();
                const float length = glm::length(d);
                position = glm::vec3(d * radius, 0);
                direction = length > 0 ? glm::vec3(d / length, 0) : glm::vec3(1, 0, 0);
                break;
            }
            case ParticleShape::Cone: {
                const glm::vec2 d = random_.InsideUnitCircle();
                position = glm::vec3(d * radius, 0);
                // A start on the rim leaves at the full angle and one at the centre goes straight
                // ahead, so the paths fan out.
                direction = glm::normalize(glm::vec3(d * tanAngle, 1));
                break;
            }
        }
        Particle p;
        p.lifetime = startLifetime.Pick(random_);
        p.size = startSize.Pick(random_);
        p.colour = startColour.Pick(random_);
        p.velocity = direction * startSpeed.Pick(random_);
        p.position = position;
        if (world) {
            p.position = o.TransformPoint(position);
            p.velocity = o.TransformDirection(p.velocity);
        }
        if (age > 0) {
            // A particle whose whole life fits in the rest of the frame is never added.
            if (age >= p.lifetime) continue;
            p.age = age;
            p.position += p.velocity * age + 0.5f * gravity * age * age;
            p.velocity += gravity * age;
        }
        particles_.push_back(p);
    }
}

// Live particles move before new ones are emitted, because EmitAged already carries new ones to
// the end of the frame; in the other order they would move twice.
void ParticleSystem::Step(float dt) {
    // Age and move the live particles.
    if (!particles_.empty()) {
        const bool world = simulationSpace == SimulationSpace::World;
        const glm::vec3 gravity =
            (world ? glm::vec3(0, -1, 0) : Owner().InverseTransformDirection(glm::vec3(0, -1, 0))) * kGravity *
            gravityModifier;
        std::erase_if(particles_, [dt, gravity](Particle& p) {
            p.age += dt;
            if (p.age >= p.lifetime) return true;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            return false;
        });
    }

    if (playing_ && emitting_) {
        const float from = time_;
        float to = time_ + dt;
        const bool includeStart = fresh_;
        fresh_ = false;
        // A single cycle stops emitting at `duration`, but `frameEnd` below still covers the whole
        // frame, so the last particles get their full age.
        if (!looping && to >= duration) {
            to = duration;
            emitting_ = false;
        }
        // Bursts, each once per cycle that passes it; emitted particles have already lived the rest of the frame.
        const float frameEnd = from + dt;
        // The window leaves out its start and includes its end, so a burst exactly on a frame
        // boundary fires in one frame and not again in the next.
        auto due = [&](float t) { return (includeStart ? t >= from : t > from) && t <= to; };
        if (!bursts.empty()) {
            const float cycle = duration > 0 ? duration : 1;
            const auto first = static_cast<long long>(std::floor(from / cycle));
            // One frame may cross into later cycles. With a duration of 5, a step from 4.9 to 5.1
            // reaches k = 1, and a burst at time 0 is due at 5 with an age of 0.1.
            for (long long k = first; k - first < kMaxCyclesPerFrame; ++k) {
                const float base = static_cast<float>(k) * cycle;
                if (base > to || (!looping && k > 0)) break;
                for (const ParticleBurst& b : bursts) {
                    const float at = base + b.time;
                    // When looping, a burst at exactly the cycle length is left out, as that
                    // moment belongs to the next cycle; a single cycle still fires it.
                    if ((looping ? b.time < cycle : b.time <= cycle) && due(at)) EmitAged(b.count, frameEnd - at);
                }
            }
        }
        // The rate, spread evenly over the part of the frame that emits.
        const float span = std::max(0.0f, to - from);
        // The fraction carries over between frames. At a rate of 10 and steps of 0.016 s each step
        // adds 0.16, so the seventh reaches 1.12, emits one and keeps 0.12.
        rateDebt_ += rateOverTime * span;
        const int n = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            // For two particles in a span of 0.1, the births fall at 0.05 and 0.1 after `from`.
            const float at = from + span * (static_cast<float>(i) + 1) / static_cast<float>(n);
            EmitAged(1, frameEnd - at);
        }
        time_ = to;
        // Keeps the remainder rather than resetting to 0, so cycles do not drift with the frame
        // length.
        if (looping && duration > 0 && time_ >= duration) time_ = std::fmod(time_, duration);
    }

    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
    if (!playing_ && particles_.empty()) systems().Remove(this);
}

}  // namespace platform
