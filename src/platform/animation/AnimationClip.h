#pragma once
// An animation clip: keyed tracks that drive parts of an object tree, and timed events that call code. A track
// names its object by a path of child names from the animated object ("" for the object itself) and drives one
// number: a component of the local position, of the local rotation (Euler degrees) or of the local scale, the
// active flag (on above 0.5), or a float property that content registered by name (AnimatedProperties). An event
// calls a callable with the animated object, or else the operation registered under its function name
// (AnimationFunctions). Clips are plain data, shared between the animators that play them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Curve.h"

namespace platform {

class Object;

enum class AnimatedProperty : std::uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    Active,
    Float,  // a registered float property, by `AnimationTrack::property`
};

struct AnimationTrack {
    std::string path;  // child names from the animated object, "Body/Arm"; empty for the object itself
    AnimatedProperty target = AnimatedProperty::PositionX;
    std::string property;  // the registered name, for AnimatedProperty::Float
    Curve curve;
};

struct AnimationEvent {
    float time = 0;
    std::string function;               // a registered operation, used when `call` is empty
    std::function<void(Object&)> call;  // called with the animated object
};

class AnimationClip {
public:
    std::string name;
    /// Seconds; when 0 the clip ends at its last key or event.
    float length = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    AnimationClip() = default;
    explicit AnimationClip(std::string clipName, bool looping = false) : name(std::move(clipName)), loop(looping) {}

    /// The clip's length: `length` when set, else the latest key or event time.
    float Length() const;

    AnimationTrack& AddTrack(std::string path, AnimatedProperty target, Curve curve);
    AnimationTrack& AddFloatTrack(std::string path, std::string property, Curve curve);
    /// Three tracks for the x, y and z of a position, Euler rotation or scale; `first` is the x property.
    void AddVectorTracks(const std::string& path, AnimatedProperty first, const Curve& x, const Curve& y,
                         const Curve& z);
    AnimationEvent& AddEvent(float time, std::function<void(Object&)> call);
    AnimationEvent& AddEvent(float time, std::string function);
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace platform
