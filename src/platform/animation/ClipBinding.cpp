/*
 * Ties a clip's tracks to live objects and moves values between the two. The constructor resolves
 * and sorts the channels once, and their order is then the contract: Sample fills values by
 * channel index, and Apply and Read use the same index. Apply also relies on the sort to treat
 * each object's channels as one run. Find matches channels across two bindings, whose indices are
 * otherwise unrelated.
 */
#include "platform/animation/ClipBinding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::detail {
namespace {

// Turns a property into a vector index from 0 to 2; this needs the enum to list X, Y and Z in a
// row.
int Channel3(AnimatedProperty p, AnimatedProperty first) {
    return static_cast<int>(p) - static_cast<int>(first);
}

bool IsPosition(AnimatedProperty p) {
    return p >= AnimatedProperty::PositionX && p <= AnimatedProperty::PositionZ;
}
bool IsRotation(AnimatedProperty p) {
    return p >= AnimatedProperty::RotationX && p <= AnimatedProperty::RotationZ;
}
bool IsScale(AnimatedProperty p) {
    return p >= AnimatedProperty::ScaleX && p <= AnimatedProperty::ScaleZ;
}

}  // namespace

// Channels and events keep raw pointers into the clip, so it must outlive the binding and its
// tracks and events must not be reallocated. Skipped tracks leave no gap, so a channel index is
// not a track index.
ClipBinding::ClipBinding(const AnimationClip& clip, Object& root, const std::function<void(const std::string&)>& warn)
    : clip_(&clip) {
    for (const AnimationTrack& track : clip.tracks) {
        Channel c;
        c.track = &track;
        c.target = track.path.empty() ? Ref<Object>(&root) : root.Find(track.path);
        if (!c.target) {
            warn("clip '" + clip.name + "' animates '" + track.path + "', which is not under this object");
            continue;
        }
        if (track.target == AnimatedProperty::Float) {
            c.property = AnimatedProperties::Find(track.property);
            if (!c.property) {
                warn("clip '" + clip.name + "' animates the property '" + track.property +
                     "', which nothing registered");
                continue;
            }
        }
        channels_.push_back(c);
    }
    // Brings the channels of one object together for Apply. Being stable, it keeps track order
    // within an object, so of two tracks on the same property the later one wins.
    std::stable_sort(channels_.begin(), channels_.end(),
                     [](const Channel& a, const Channel& b) { return a.target.Key() < b.target.Key(); });
    for (const AnimationEvent& e : clip.events) events_.push_back(&e);
    // Events that share a time stay in the order the clip lists them.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent* a, const AnimationEvent* b) { return a->time < b->time; });
}

void ClipBinding::Sample(float time, std::vector<float>& values) const {
    values.resize(channels_.size());
    for (std::size_t i = 0; i < channels_.size(); ++i) values[i] = channels_[i].track->curve.Evaluate(time);
}

// Needs at least as many values as there are channels; the size is not checked.
void ClipBinding::Apply(const std::vector<float>& values) const {
    // Activation runs hooks at once, and those may change the animator: flags go last, after the walk.
    std::vector<std::pair<Ref<Object>, bool>> flags;
    std::size_t i = 0;
    while (i < channels_.size()) {
        Object* o = channels_[i].target.TryGet();
        std::size_t end = i + 1;
        while (end < channels_.size() && channels_[end].target == channels_[i].target) ++end;
        if (!o) {
            i = end;
            continue;
        }
        bool position = false, rotation = false, scale = false;
        glm::vec3 p{}, r{}, s{};
        int active = -1;
        for (std::size_t k = i; k < end; ++k) {
            const AnimatedProperty what = channels_[k].track->target;
            const float v = values[k];
            if (IsPosition(what)) {
                // Starting from the current position keeps the axes no track drives: with only a Y
                // track at 2, an object at (1, 5, 3) ends at (1, 2, 3). Rotation and scale work
                // the same way.
                if (!position) p = o->LocalPosition();
                position = true;
                p[Channel3(what, AnimatedProperty::PositionX)] = v;
            } else if (IsRotation(what)) {
                if (!rotation) r = o->LocalEulerAngles();
                rotation = true;
                r[Channel3(what, AnimatedProperty::RotationX)] = v;
            } else if (IsScale(what)) {
                if (!scale) s = o->LocalScale();
                scale = true;
                s[Channel3(what, AnimatedProperty::ScaleX)] = v;
            } else if (what == AnimatedProperty::Active) {
                // A curve value of exactly 0.5 counts as inactive; -1 remains when no track drives
                // the flag.
                active = v > 0.5f ? 1 : 0;
            } else if (channels_[k].property && channels_[k].property->set) {
                channels_[k].property->set(*o, v);
            }
        }
        if (position) o->SetLocalPosition(p);
        if (rotation) o->SetLocalEulerAngles(r);
        if (scale) o->SetLocalScale(s);
        // Queued only when the flag would really change, so holding a value does not call
        // SetActive every time.
        if (active >= 0 && o->ActiveSelf() != (active == 1)) flags.emplace_back(o, active == 1);
        i = end;
    }
    for (const auto& [target, on] : flags) {
        // Looked up again because hooks run by an earlier SetActive may have destroyed this
        // object. The loop reads only the local list, not the binding's members.
        if (Object* o = target.TryGet()) o->SetActive(on);
    }
}

float ClipBinding::Read(std::size_t channel) const {
    // NaN never equals anything, itself included, so callers have to test for it with isnan rather
    // than ==.
    constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
    const Channel& c = channels_[channel];
    Object* o = c.target.TryGet();
    if (!o) return kNone;
    const AnimatedProperty what = c.track->target;
    if (IsPosition(what)) return o->LocalPosition()[Channel3(what, AnimatedProperty::PositionX)];
    if (IsRotation(what)) return o->LocalEulerAngles()[Channel3(what, AnimatedProperty::RotationX)];
    if (IsScale(what)) return o->LocalScale()[Channel3(what, AnimatedProperty::ScaleX)];
    if (what == AnimatedProperty::Active) return o->ActiveSelf() ? 1.0f : 0.0f;
    if (c.property && c.property->get) return c.property->get(*o);
    return kNone;
}

// `other` may belong to another binding, so it is compared by target and property, not by track
// pointer. Registered properties all share the value Float, hence the extra name check: two Float
// tracks on one object match only if their names do.
int ClipBinding::Find(const Channel& other) const {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const Channel& c = channels_[i];
        if (c.target == other.target && c.track->target == other.track->target &&
            (c.track->target != AnimatedProperty::Float || c.track->property == other.track->property)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace platform::detail
