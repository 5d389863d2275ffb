#pragma once
// A particle system: a component that emits small moving points from a shape and ages them out. It emits at a rate
// per second and in bursts at set times of its cycle of `duration` seconds, once or looping; each particle starts
// with a lifetime, speed, size and colour, each fixed or drawn between two values, and falls by `gravityModifier`
// times standard gravity. Particles live in the object's space (they follow it) or in world space (they stay
// where they were emitted). Nothing is drawn here: a renderer reads Particles().
//
// Play starts a cycle (it does nothing while playing, or while the object is inactive). A system is playing until
// Stop, or, when it does not loop, until it has emitted all and its last particle has died; game logic may wait on
// IsPlaying(), which also ends at time scale 0 when the system runs on unscaled time. Deactivating the object
// stops and clears it; with `playOnEnable` activating it plays it.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

namespace platform {

namespace detail {
template <class T>
class ActiveList;
void UpdateParticleSystems();
}  // namespace detail

/// A number that is fixed, or drawn for each particle between two ends.
struct MinMax {
    float min = 0;
    float max = 0;
    MinMax(float value = 0) : min(value), max(value) {}  // NOLINT: a plain number converts
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick(Random& random) const { return min == max ? min : random.Range(min, max); }
};

/// A colour (r, g, b, a) that is fixed, or drawn for each particle between two ends.
struct MinMaxColour {
    glm::vec4 min{1};
    glm::vec4 max{1};
    MinMaxColour(glm::vec4 colour = glm::vec4(1)) : min(colour), max(colour) {}  // NOLINT: a colour converts
    MinMaxColour(glm::vec4 lo, glm::vec4 hi) : min(lo), max(hi) {}
    glm::vec4 Pick(Random& random) const { return min == max ? min : min + (max - min) * random.Value(); }
};

/// Where particles start and which way they go, in the object's space: a ball of `radius` (outward), a cone along
/// the forward axis from a disc of `radius` opening by `angle` degrees, or a disc of `radius` in the X-Y plane
/// (outward within it).
enum class ParticleShape : std::uint8_t { Sphere, Cone, Circle };
enum class SimulationSpace : std::uint8_t { Local, World };

struct ParticleBurst {
    float time = 0;  // seconds into each cycle
    int count = 0;
};

struct Particle {
    glm::vec3 position{0};  // in the simulation space
    glm::vec3 velocity{0};
    float size = 1;
    glm::vec4 colour{1};
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    // Wired by content.
    float duration = 5;
    bool looping = true;
    bool playOnEnable = true;
    MinMax startLifetime = 5;
    MinMax startSpeed = 5;
    MinMax startSize = 1;
    MinMaxColour startColour;
    float gravityModifier = 0;
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1;
    float angle = 25;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool useUnscaledTime = false;
    int maxParticles = 1000;

    ~ParticleSystem() override;

    void Play();
    /// Stops emitting; the live particles go on unless `clear`.
    void Stop(bool clear = false);
    /// Removes every live particle.
    void Clear();
    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const { return playing_ && emitting_; }
    /// Playing, or particles still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    /// The count of the first burst, 0 without bursts.
    int FirstBurstCount() const { return bursts.empty() ? 0 : bursts.front().count; }
    /// Seconds into the current cycle.
    float CycleTime() const { return time_; }
    /// Emits `count` particles now, playing or not (not while the object is inactive).
    void Emit(int count);

    const std::vector<Particle>& Particles() const { return particles_; }
    glm::vec3 WorldPosition(const Particle& p) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    friend class detail::ActiveList;
    friend void detail::UpdateParticleSystems();

    void Step(float dt);
    /// Emits `count` particles that have already lived `age` seconds.
    void EmitAged(int count, float age);
    void Wake();

    std::vector<Particle> particles_;
    Random random_;
    float time_ = 0;
    float rateDebt_ = 0;  // fractional particles owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool fresh_ = false;  // bursts at the cycle's start are still due
    int listIndex = -1;
};

}  // namespace platform
