/*
 * Emits particles from its object's position and moves them each update. Both OnUpdate, at `rate`,
 * and callers of Emit add to one list, from which OnUpdate drops the expired; disabling empties
 * it.
 */
#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Object.h"

namespace platform {

void ParticleSystem::OnEnable() {
    Renderer3D::detail::Register(this);
}
void ParticleSystem::OnDisable() {
    Renderer3D::detail::Unregister(this);
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const glm::vec3 origin = Owner().Position();
    const auto next = [this] {
        seed_ = seed_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result is at least 0 and always below 1.
        return float(seed_ >> 8) / float(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        const float angle = next() * 6.2831853f;
        const float tilt = next() * std::clamp(spread, 0.0f, 1.0f) * 1.5707963f;
        const glm::vec3 dir{std::cos(angle) * std::sin(tilt), std::cos(tilt), std::sin(angle) * std::sin(tilt)};
        particles_.push_back({origin, dir * speed * (0.7f + 0.6f * next()), 0, lifetime * (0.8f + 0.4f * next())});
    }
}

void ParticleSystem::OnUpdate() {
    const float dt = Time::DeltaTime();
    if (playing && rate > 0) {
        // Carries fractions over between frames: at rate 20 and 0.03 s a frame, 0.6 is owed and
        // none emitted, then 1.2 emits one and keeps 0.2.
        owed_ += rate * dt;
        const int n = int(owed_);
        owed_ -= float(n);
        Emit(n);
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace platform
