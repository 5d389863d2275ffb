#pragma once
// What cameras draw: lit meshes (with a blob shadow on the ground when asked), sprites that face the camera, lines
// and particles. A renderer draws while it is enabled and its object active; a tint with alpha below 1 draws it as
// transparent, after the opaque ones and back to front.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace platform {

class Mesh;
class Sprite;

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    glm::vec4 tint{1, 1, 1, 1};
    /// Adds a soft dark disc on the ground (y = 0) under the object, of this radius; 0: none.
    float blobShadow = 0;
    /// Adds light of this colour (hit flashes).
    glm::vec3 emission{0};

    void OnEnable() override;
    void OnDisable() override;
};

class SpriteRenderer : public Component {
public:
    const Sprite* sprite = nullptr;
    glm::vec2 size{1, 1};  // world units
    glm::vec4 color{1, 1, 1, 1};

    void OnEnable() override;
    void OnDisable() override;
};

/// A polyline of world points, drawn as a flat band facing the camera.
class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;  // world space
    float width = 0.1f;
    glm::vec4 color{1, 1, 1, 1};
    bool loop = false;
    /// Faces the camera; when false the band lies flat (a mark on the ground).
    bool faceCamera = true;

    void OnEnable() override;
    void OnDisable() override;
};

/// Sparks, dust and puffs: particles emitted from the object, moved by their speed and gravity in game time, and
/// drawn as soft discs or a sprite that face the camera, fading and growing or shrinking over their life.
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
