#pragma once
// Seconds to time spans, and the seconds-to-milliseconds helper, which divides, kept as its callers know it.

#include <cmath>

#include "platform/core/TimeSpan.h"

namespace game {

class Conversion {
public:
    /// `duration` seconds, rounded to the nearest millisecond, halves away from zero.
    static platform::TimeSpan GetTimeFromFloat(float duration) { return GetTimeFromDouble(duration); }
    static platform::TimeSpan GetTimeFromDouble(double duration) {
        const double milliseconds = std::round(duration * 1000.0);
        return platform::TimeSpan::FromTicks(static_cast<std::int64_t>(milliseconds) *
                                             platform::TimeSpan::TicksPerMillisecond);
    }
    /// `seconds` divided by 1000 (not multiplied), rounded half to even.
    static int GetMilliSeconds(float seconds) {
        const float value = seconds / 1000.0f;
        const float floor = std::floor(value);
        const float diff = value - floor;
        if (diff != 0.5f) return static_cast<int>(std::round(value));
        return static_cast<int>(std::fmod(floor, 2.0f) == 0 ? floor : floor + 1);
    }
};

}  // namespace game
