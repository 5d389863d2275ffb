#pragma once
// Engine internals: a clip bound to an object tree. Each track's target object and registered property are looked
// up once; sampling then fills one value per track, and applying writes them, reading each object's pose once.
// Tracks whose object is missing are left out with a warning. Not for game code.

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/AnimationBindings.h"
#include "platform/animation/AnimationClip.h"
#include "platform/scene/Object.h"

namespace platform::detail {

class ClipBinding {
public:
    struct Channel {
        Ref<Object> target;
        const AnimationTrack* track = nullptr;
        const AnimatedFloat* property = nullptr;  // for AnimatedProperty::Float
    };

    /// Resolves the clip's tracks under `root`; `warn` receives one line per track it cannot place.
    ClipBinding(const AnimationClip& clip, Object& root, const std::function<void(const std::string&)>& warn);

    const AnimationClip& Clip() const { return *clip_; }
    const std::vector<Channel>& Channels() const { return channels_; }
    /// The clip's events in time order.
    const std::vector<const AnimationEvent*>& Events() const { return events_; }

    /// One value per channel at a time inside the clip.
    void Sample(float time, std::vector<float>& values) const;
    /// Writes one value per channel; channels whose object is gone are skipped.
    void Apply(const std::vector<float>& values) const;
    /// The channel's value as its object holds it now; NaN when it cannot be read.
    float Read(std::size_t channel) const;
    /// The index of a channel that drives the same thing as `other`, or -1.
    int Find(const Channel& other) const;

private:
    const AnimationClip* clip_;
    std::vector<Channel> channels_;  // grouped by target object
    std::vector<const AnimationEvent*> events_;
};

}  // namespace platform::detail
