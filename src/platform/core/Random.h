#pragma once
// Seedable random numbers that come out the same on every machine: an own 64-bit generator (xoshiro256**, seeded
// through splitmix64) and own mappings to ranges, with no standard distributions, whose results differ between
// libraries. The game draws from one shared source that the driver seeds; a system that wants its own stream
// makes a private generator, seeded from the shared one, so it follows the seed too.

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace platform {

class Random {
public:
    explicit Random(std::uint64_t seed);
    /// A private generator seeded from the shared source (and so, in turn, from its seed).
    Random();

    /// The game's shared source. Seeded from the machine's clock at start unless SetSeed is called.
    static Random& Shared();
    static void SetSeed(std::uint64_t seed);

    void Seed(std::uint64_t seed);
    std::uint64_t NextUInt64();
    std::uint32_t NextUInt32() { return static_cast<std::uint32_t>(NextUInt64() >> 32); }

    /// In [0, 1], both ends included, on a grid of 2^24 - 1 steps.
    float Value();
    /// In [min, max], both ends included (the ends may come in either order).
    float Range(float min, float max);
    /// In [min, max), without bias; min when max <= min.
    int Range(int min, int max);
    /// A point in the disc of radius 1 (uniform over its area).
    glm::vec2 InsideUnitCircle();
    /// A point in the ball of radius 1 (uniform over its volume).
    glm::vec3 InsideUnitSphere();
    /// A direction of length 1 (uniform over the sphere).
    glm::vec3 OnUnitSphere();

private:
    std::uint64_t state_[4];
};

}  // namespace platform
