#pragma once
// Sparks, dust and puffs: particles emitted from the object, moved by their speed and gravity in game time, and
// drawn as soft discs or a sprite that face the camera, fading and growing or shrinking over their life.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Sprite;

class ParticleSystem : public Component {
public:
    float rate = 0;  // per second while playing
    float lifetime = 1;
    float speed = 2;
    float spread = 0.5f;  // 0: straight up; 1: any direction in the upper half
    glm::vec3 gravity{0, -4, 0};
    float startSize = 0.3f, endSize = 0.05f;
    glm::vec4 startColor{1, 0.9f, 0.4f, 1}, endColor{1, 0.3f, 0.1f, 0};
    const Sprite* sprite = nullptr;
    bool playing = true;

    /// Emits `count` at once.
    void Emit(int count);
    int ParticleCount() const { return int(particles_.size()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    struct Particle {
        glm::vec3 position, velocity;
        float age, life;
    };
    const std::vector<Particle>& Particles() const { return particles_; }

private:
    std::vector<Particle> particles_;
    float owed_ = 0;
    std::uint32_t seed_ = 12345;
};

}  // namespace platform
