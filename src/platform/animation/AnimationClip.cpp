/*
 * Measures a clip and appends its tracks and events. The Add methods return a reference into the
 * vector so that the caller can adjust the new entry; use it before the next add, which may move
 * the entries.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

namespace platform {

float AnimationClip::Length() const {
    if (length > 0) return length;
    float end = 0;
    for (const AnimationTrack& t : tracks) end = std::max(end, t.curve.EndTime());
    // A last key at 1.5 s and an event at 2 s give a length of 2 s.
    for (const AnimationEvent& e : events) end = std::max(end, e.time);
    return end;
}

AnimationTrack& AnimationClip::AddTrack(std::string path, AnimatedProperty target, Curve curve) {
    tracks.push_back({std::move(path), target, {}, std::move(curve)});
    return tracks.back();
}

AnimationTrack& AnimationClip::AddFloatTrack(std::string path, std::string property, Curve curve) {
    tracks.push_back({std::move(path), AnimatedProperty::Float, std::move(property), std::move(curve)});
    return tracks.back();
}

void AnimationClip::AddVectorTracks(const std::string& path, AnimatedProperty first, const Curve& x, const Curve& y,
                                    const Curve& z) {
    // Relies on x, y and z standing next to each other in the enum: ScaleX is 6, so the tracks get
    // 6, 7 and 8.
    const auto base = static_cast<int>(first);
    AddTrack(path, first, x);
    AddTrack(path, static_cast<AnimatedProperty>(base + 1), y);
    AddTrack(path, static_cast<AnimatedProperty>(base + 2), z);
}

AnimationEvent& AnimationClip::AddEvent(float time, std::function<void(Object&)> call) {
    events.push_back({time, {}, std::move(call)});
    return events.back();
}

AnimationEvent& AnimationClip::AddEvent(float time, std::string function) {
    events.push_back({time, std::move(function), {}});
    return events.back();
}

}  // namespace platform
