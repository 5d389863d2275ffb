/*
 * Steps a four-word state to get repeatable 64-bit numbers and turns them into floats, ranges,
 * points and identifier text. One seed is spread over the whole state, and every later draw
 * advances it. Results therefore depend on the order and number of calls, and an added draw shifts
 * all that follow from the same generator.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <cmath>
#include <string>

#include "platform/core/Guid.h"

namespace platform {
namespace {

// Advances `x` as well as mixing it, so repeated calls turn one seed into different words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// `k` must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

// Takes one draw from the shared source, so creating a generator moves that sequence on.
Random::Random() : Random(Shared().NextUInt64()) {}

Random& Random::Shared() {
    static Random shared(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return shared;
}

void Random::SetSeed(std::uint64_t seed) {
    Shared().Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    // The four words come out distinct, so the state cannot be all zero, which the generator would
    // never leave.
    for (std::uint64_t& word : state_) word = SplitMix(seed);
}

std::uint64_t Random::NextUInt64() {
    std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

// The top 24 bits give 0 to 16777215, so the division reaches exactly 1.
float Random::Value() {
    // A 24-bit integer is exact in a float, and IEEE division is the same everywhere.
    return static_cast<float>(NextUInt64() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Rounding in the sum can land just past an end, so the value is clamped between the sorted
    // ends.
    float low = min < max ? min : max, high = min < max ? max : min;
    return value < low ? low : value > high ? high : value;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);  // at most 2^32 - 1
    // The high half of the product is the result and the low half decides rejection. For Range(1,
    // 7) the span is 6, and a draw of 3000000000 gives a high half of 4, so 5.
    std::uint64_t product = std::uint64_t{NextUInt32()} * span;
    auto low = static_cast<std::uint32_t>(product);
    if (low < span) {
        // The threshold is below span, so the slow remainder is needed only when low < span. For
        // span 6 it is 4, and redrawing below it leaves each result equally many draws.
        auto threshold = static_cast<std::uint32_t>((std::uint64_t{1} << 32) % span);
        while (low < threshold) {
            product = std::uint64_t{NextUInt32()} * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(min + static_cast<std::int64_t>(product >> 32));
}

glm::vec2 Random::InsideUnitCircle() {
    for (;;) {
        glm::vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

glm::vec3 Random::InsideUnitSphere() {
    for (;;) {
        glm::vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

glm::vec3 Random::OnUnitSphere() {
    for (;;) {
        glm::vec3 p = InsideUnitSphere();
        float squared = p.x * p.x + p.y * p.y + p.z * p.z;
        // Redraws points within 0.01 of the centre, where the length is too small to divide by
        // well, or zero.
        if (squared > 1e-4f) return p / std::sqrt(squared);
    }
}

std::string NewGuid() {
    return NewGuid(Random::Shared());
}

std::string NewGuid(Random& source) {
    std::uint64_t high = source.NextUInt64(), low = source.NextUInt64();
    high = (high & ~0xF000ull) | 0x4000ull;                       // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // the standard variant
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        std::uint64_t word = i < 16 ? high : low;
        // At i = 12 this reads bits 12 to 15 of `high`, so the third group starts with the version
        // digit.
        int nibble = static_cast<int>((word >> (60 - 4 * (i % 16))) & 0xF);
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        text += hex[nibble];
    }
    return text;
}

}  // namespace platform
