/*
 * Measures angles, rounds to steps and draws random whole numbers. GenerateRandom takes its values
 * from RandomNormalInRange and uses the shared generator only to shuffle them.
 * GetRandomDistribution draws its first numbers from a generator local to each pass, then uses the
 * shared one to hand out what is still missing from the sum.
 */
#include "foundation/utilities/MathHelpers.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

#include "foundation/random/RandomNormalInRange.h"
#include "platform/core/Log.h"

namespace game {

namespace {

// Half to even, whatever rounding mode is set.
double RoundHalfEven(double value) {
    const double floor = std::floor(value);
    const double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

double Uniform01(platform::Random& rnd) {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result cannot round up to
    // 1.
    return static_cast<double>(rnd.NextUInt64() >> 11) * 0x1.0p-53;
}

}  // namespace

platform::Random& MathHelpers::random() {
    static platform::Random source;
    return source;
}

float MathHelpers::AngleBetweenVector2(glm::vec2 vec1, glm::vec2 vec2) {
    const glm::vec2 d = vec2 - vec1;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-15f) return 0.0f;
    // The clamp stops a rounding error from pushing the cosine past 1, where acos returns NaN.
    const float angle = std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * 57.29578f;
    // acos yields only 0 to 180, so the sign comes from y: (0,0) to (0,-1) gives -90.
    return vec2.y < vec1.y ? -angle : angle;
}

int MathHelpers::RoundOff(int i, int increaseValue) {
    if (increaseValue == 0) return 0;
    return increaseValue * static_cast<int>(RoundHalfEven(static_cast<double>(i) / increaseValue));
}

double MathHelpers::HorizontalBellCurve(platform::Random& rnd) {
    const double u = Uniform01(rnd);
    // Cubing flattens the middle: u = 0.25 gives 0.4375 and u = 0.75 gives 0.5625, so half the
    // draws fall between those two.
    return std::pow(2 * u - 1, 3) * 0.5 + 0.5;
}

double MathHelpers::HorizontalBellCurve() {
    return HorizontalBellCurve(random());
}

std::vector<int> MathHelpers::GenerateRandom(int count, int min, int max) {
    // Widened to long long because max - min can overflow an int.
    if (max <= min || count < 0 || static_cast<long long>(count) > static_cast<long long>(max) - min) {
        throw std::out_of_range("Range " + std::to_string(min) + " to " + std::to_string(max) + " (" +
                                std::to_string(static_cast<long long>(max) - min) + " values), or count " +
                                std::to_string(count) + " is illegal");
    }
    std::vector<int> candidates;
    for (int top = max - count; top < max; ++top) {
        const int v = static_cast<int>(RandomNormalInRange(static_cast<float>(min), static_cast<float>(top) + 1.0f));
        if (std::find(candidates.begin(), candidates.end(), v) != candidates.end()) {
            // While draws stay below top + 1, top cannot be in the list yet, so it replaces a
            // duplicate. For 3 numbers of [0, 5), top runs 2, 3, 4; drawing 1 twice gives 1, then
            // 3.
            candidates.push_back(top);
        } else {
            candidates.push_back(v);
        }
    }
    // Later entries can reach higher values, so without this shuffle the order would be biased.
    for (std::size_t n = candidates.size(); n >= 2; --n) {
        const int k = random().Range(0, static_cast<int>(n));
        std::swap(candidates[k], candidates[n - 1]);
    }
    return candidates;
}

std::vector<int> MathHelpers::GetRandomDistribution(int sum, int AmountOfNumbers, int min, int max) {
    int count = AmountOfNumbers;
    std::vector<int> numbers;
    for (bool again = true; again && count > 0;) {
        again = false;
        platform::Random source;
        int restarts = 0;
        numbers.clear();
        for (int i = 0; i < count;) {
            if (restarts > 200) {
                platform::Log::Info("Shits broken");
                numbers.clear();
                --count;
                again = true;
                break;
            }
            if (min <= 0 && 0 <= max) {
                numbers.push_back(0);
                ++i;
                continue;
            }
            const int left = sum - std::accumulate(numbers.begin(), numbers.end(), 0);
            bool found = false;
            int value = 0;
            for (int attempt = 0; attempt < 199 && !found; ++attempt) {
                value = source.Range(0, left);
                found = min <= value && value <= max;
            }
            if (!found) {
                // A large early draw can leave too little for the rest, so the whole set is
                // redrawn. With sum 10 and min 4, a first 7 leaves 3, and no draw below 3 reaches
                // 4.
                numbers.clear();
                ++restarts;
                i = 0;
                continue;
            }
            numbers.push_back(value);
            ++i;
        }
    }
    std::vector<int> result = numbers;
    if (result.empty()) return result;
    const int total = std::accumulate(result.begin(), result.end(), 0);
    if (total > sum) {
        for (int& e : result) e = static_cast<int>(static_cast<double>(e) / total * sum);
    }
    std::sort(result.begin(), result.end());
    int rest = sum - std::accumulate(result.begin(), result.end(), 0);
    for (; rest > 0; --rest) {
        if (result[0] < min) {
            ++result[0];
            continue;
        }
        const int k = random().Range(0, static_cast<int>(result.size()));
        // A point that lands on a number already at max is dropped, which guarantees the loop ends
        // but can leave the total under the sum.
        if (result[k] + 1 <= max) ++result[k];
    }
    for (int& e : result) e = std::max(e, min);
    return result;
}

platform::Task<std::vector<int>> MathHelpers::GetRandomDistribution_Task(int sum, int AmountOfNumbers, int min,
                                                                         int max) {
    co_return GetRandomDistribution(sum, AmountOfNumbers, min, max);
}

}  // namespace game
