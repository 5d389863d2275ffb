#include "foundation/random/RandomNormalInRange.h"

#include <cmath>

#include "platform/core/Random.h"

namespace game {

namespace {

// A standard normal sample by the polar method; one value of the pair is picked by a coin and the other dropped.
float StandardNormal() {
    platform::Random& random = platform::Random::Shared();
    float a = 0, b = 0, s = 0;
    do {
        a = random.Range(-1.0f, 1.0f);
        b = random.Range(-1.0f, 1.0f);
        s = a * a + b * b;
    } while (s == 0.0f || s >= 1.0f);
    const float picked = random.Range(0, 2) == 0 ? a : b;
    return picked * std::sqrt(-2.0f * std::log(s) / s);
}

}  // namespace

float RandomNormalInRange(float min, float max) {
    const float mean = (min + max) * 0.5f;
    const float sd = ((max - min) * 0.5f) / kNormalQuantile999;
    float v = 0;
    do {
        v = mean + sd * StandardNormal();
    } while (v > max || v < min);
    return v;
}

}  // namespace game
