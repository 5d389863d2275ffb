#pragma once
// A keyed curve: values at key times, joined segment by segment. Each key says how the segment after it is drawn:
// with the keys' own tangents (a cubic Hermite), as a straight line, held constant until the next key, or smoothly
// with tangents worked out from the neighbouring keys (flat at the first and last key). Outside its keys the curve
// clamps to the end values or repeats (loop, ping-pong). Game data uses curves for tuning tables as well as clips.

#include <cstdint>
#include <vector>

namespace platform {

enum class Interpolation : std::uint8_t { Tangents, Linear, Constant, Smooth };
enum class WrapMode : std::uint8_t { Clamp, Loop, PingPong };

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;                                    // slope arriving at the key (value per second)
    float outTangent = 0;                                   // slope leaving the key
    Interpolation interpolation = Interpolation::Tangents;  // how the segment after this key is drawn
};

class Curve {
public:
    std::vector<CurveKey> keys;  // sorted by time; AddKey keeps them so
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    Curve() = default;
    /// Sorts the keys by time.
    explicit Curve(std::vector<CurveKey> keys, WrapMode wrap = WrapMode::Clamp);

    static Curve Constant(float value);
    /// A straight line from (t0, v0) to (t1, v1), clamped outside.
    static Curve Linear(float t0, float v0, float t1, float v1);
    /// Eases in and out from (t0, v0) to (t1, v1) with flat ends.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    /// Inserts a key in time order (after any key of the same time).
    void AddKey(CurveKey key);

    /// The value at `time`; 0 for a curve without keys, the key's value for a single key.
    float Evaluate(float time) const;

    float StartTime() const { return keys.empty() ? 0 : keys.front().time; }
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
    bool Empty() const { return keys.empty(); }
};

}  // namespace platform
