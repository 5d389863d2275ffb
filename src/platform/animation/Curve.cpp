/*
 * Builds keyed curves and samples them. Evaluation relies on `keys` being in time order, which the
 * constructor sets up by sorting and AddKey keeps by inserting in place; code that edits the
 * public vector directly must keep that order too. A sample first brings its time into the keyed
 * range, then finds the segment around it by binary search, and lastly blends the two keys as the
 * earlier one asks.
 */
#include "platform/animation/Curve.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Maps a time into [start, end]. With keys from 1 to 3, time 4.5 has an offset of 3.5: Loop takes
// it modulo 2 and gives 1 + 1.5 = 2.5, while PingPong takes it modulo 4, folds 3.5 back to 0.5 and
// gives 1.5.
float Wrap(float time, float start, float end, WrapMode mode) {
    const float span = end - start;
    // A zero span, when all keys share one time, must leave here, since fmod by zero gives NaN.
    if (mode == WrapMode::Clamp || span <= 0) return std::clamp(time, start, end);
    float offset = std::fmod(time - start, mode == WrapMode::PingPong ? 2 * span : span);
    // fmod keeps the sign of its first argument, so a time before `start` needs one period added.
    if (offset < 0) offset += mode == WrapMode::PingPong ? 2 * span : span;
    if (mode == WrapMode::PingPong && offset > span) offset = 2 * span - offset;
    return start + offset;
}

// The slope a smooth key takes: from its neighbours, flat at either end.
float AutoTangent(const std::vector<CurveKey>& keys, std::size_t i) {
    if (i == 0 || i + 1 >= keys.size()) return 0;
    const float dt = keys[i + 1].time - keys[i - 1].time;
    return dt > 0 ? (keys[i + 1].value - keys[i - 1].value) / dt : 0;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> k, WrapMode wrap) : keys(std::move(k)), preWrap(wrap), postWrap(wrap) {
    // The stable sort leaves keys of equal time in the order given, which makes a step in the
    // curve possible.
    std::stable_sort(keys.begin(), keys.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Constant(float value) {
    return Curve({{0, value, 0, 0, Interpolation::Constant}});
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0, Interpolation::Linear}, {t1, v1, 0, 0, Interpolation::Linear}});
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    return Curve({{t0, v0, 0, 0, Interpolation::Tangents}, {t1, v1, 0, 0, Interpolation::Tangents}});
}

void Curve::AddKey(CurveKey key) {
    auto at =
        std::upper_bound(keys.begin(), keys.end(), key.time, [](float t, const CurveKey& k) { return t < k.time; });
    keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1) return keys.front().value;
    const float start = keys.front().time;
    const float end = keys.back().time;
    if (time < start) time = Wrap(time, start, end, preWrap);
    if (time > end) time = Wrap(time, start, end, postWrap);
    // After these two returns the time lies strictly between the first and last key, so the search
    // below finds neither begin() nor end() and both indexes are valid.
    if (time <= start) return keys.front().value;
    if (time >= end) return keys.back().value;

    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
    const std::size_t i1 = static_cast<std::size_t>(next - keys.begin());
    const std::size_t i0 = i1 - 1;
    const CurveKey& a = keys[i0];
    const CurveKey& b = keys[i1];
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt;
    switch (a.interpolation) {
        case Interpolation::Constant: return a.value;
        case Interpolation::Linear: return a.value + (b.value - a.value) * s;
        case Interpolation::Tangents:
        case Interpolation::Smooth: break;
    }
    const bool smooth = a.interpolation == Interpolation::Smooth;
    const float m0 = smooth ? AutoTangent(keys, i0) : a.outTangent;
    // A smooth key at either end makes the arriving slope automatic; a smooth `a` therefore
    // overrides the inTangent stored in `b`.
    const float m1 = b.interpolation == Interpolation::Smooth || smooth ? AutoTangent(keys, i1) : b.inTangent;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second but `s` runs from 0 to 1, hence the factor `dt`. With flat
    // tangents from 0 to 10, s = 0.25 gives h01 = 0.15625 and a value of 1.5625.
    return h00 * a.value + h10 * dt * m0 + h01 * b.value + h11 * dt * m1;
}

}  // namespace platform
