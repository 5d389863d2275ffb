#pragma once
// Small numeric helpers: angles, rounding to steps, and random numbers shaped like a bell or spread over a sum.
// Its draws come from `random`, a generator of its own seeded from the platform's shared source on first use.

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Random.h"
#include "platform/scene/Routine.h"

namespace game {

class MathHelpers {
public:
    /// The shared source of these helpers.
    static platform::Random& random();

    /// The direction from vec1 to vec2 in degrees against the positive x axis, -180 to 180; 0 for no distance.
    static float AngleBetweenVector2(glm::vec2 vec1, glm::vec2 vec2);
    /// `i` rounded to the nearest multiple of `increaseValue`, halves to even (25 by 10 is 20); 0 for a step of 0.
    static int RoundOff(int i, int increaseValue);
    /// (2u - 1)^3 / 2 + 1/2 for u uniform in [0, 1): a value in [0, 1) gathered around 0.5.
    static double HorizontalBellCurve(platform::Random& rnd);
    static double HorizontalBellCurve();
    /// `count` different whole numbers of [min, max) in random order, favouring the middle. Throws
    /// std::out_of_range when the range is empty or too small, or the count negative.
    static std::vector<int> GenerateRandom(int count, int min, int max);
    /// `AmountOfNumbers` whole numbers within [min, max] that add up to about `sum`. Numbers drawn early tend to be
    /// larger. When the numbers cannot all reach `min` below the sum, it gives up after 201 rounds, logs it and
    /// works with one number fewer. Fewer than one number gives an empty list.
    static std::vector<int> GetRandomDistribution(int sum, int AmountOfNumbers, int min, int max);
    /// The same, as a task that has already completed on the calling thread.
    static platform::Task<std::vector<int>> GetRandomDistribution_Task(int sum, int AmountOfNumbers, int min, int max);
};

}  // namespace game
