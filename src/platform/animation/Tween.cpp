/*
 * Runs tweens from one shared list. The builders at the end wrap reading a start value and setting
 * a new one into closures, and MakeTween stores them in a state that the list and the returned
 * handle share. Each update steps the states through delay, start, loops and finish; cancelling
 * with completion goes through the same finish. Ending a tween means setting `done`, and finished
 * states are erased from the list only when no update is walking it.
 */
#include "platform/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/animation/AnimationFrame.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/Euler.h"

namespace platform {

namespace detail {

// Handles share ownership, so a state stays valid for them after the list has dropped it.
struct TweenState {
    Ref<Tracked> target;
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    std::function<void()> start;
    std::function<void(float, int)> apply;
    std::function<void()> complete;
    float waited = 0;   // of the delay
    float elapsed = 0;  // since the start
    bool started = false;
    bool done = false;
};

}  // namespace detail

namespace {

using detail::TweenState;

std::vector<std::shared_ptr<TweenState>>& tweens() {
    static std::vector<std::shared_ptr<TweenState>> list;
    return list;
}
// True while UpdateTweens goes through the list by index. Cancelling then only marks states as
// done, because erasing would shift the entries under that index.
bool walking = false;

float Eased(const TweenState& s, float t) {
    return s.curve ? s.curve->Evaluate(t) : ApplyEase(s.ease, t);
}

// Runs one of the tween's callables; an exception is reported with the target's path and ends the tween.
template <class F>
bool Run(TweenState& s, const char* what, F&& f) {
    auto report = [&](const char* text) {
        std::string where = "tween";
        // The target may have been destroyed by the very callable that threw, in which case the
        // report keeps the plain name.
        if (Tracked* t = s.target.TryGet()) {
            if (auto* o = dynamic_cast<Object*>(t)) where = o->Path() + " (" + what + ")";
            if (auto* c = dynamic_cast<Component*>(t)) where = c->Owner().Path() + " (" + what + ")";
        }
        Errors::Report(where, text);
        // Ending the tween here keeps a throwing setter from being called and reported again every
        // frame.
        s.done = true;
    };
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
    return false;
}

// Calls the setter; false when it threw.
bool Apply(TweenState& s, float t, int loop) {
    if (!s.apply) return true;
    return Run(s, "tween", [&] { s.apply(Eased(s, t), loop); });
}

void Start(TweenState& s) {
    // Set before the callable runs, so a start hook that completes its own tween does not start it
    // a second time.
    s.started = true;
    if (s.start) Run(s, "tween start", s.start);
}

// Ends a tween at its end value, then calls back (unless its target is gone).
void Finish(TweenState& s) {
    // Marked first, so a callback that cancels this tween again finds it done and completion
    // cannot run twice.
    s.done = true;
    if (!s.target) return;
    // A tween completed during its delay has not read its start value yet, and the setter may
    // depend on it.
    if (!s.started) Start(s);
    // Index of the last play: 2 for three loops. An endless tween ends in the loop it has reached,
    // so 5 seconds elapsed at a duration of 2 also gives 2.
    const int last = s.loops >= 0     ? std::max(s.loops, 1) - 1
                     : s.duration > 0 ? static_cast<int>(std::floor(s.elapsed / s.duration))
                                      : 0;
    const bool pingPong = s.loopType == LoopType::PingPong;
    // Ping-pong with an even number of plays ends back at the start: two loops give last = 1 and
    // progress 0. Progress still passes through the easing, so a custom curve decides the final
    // value. If the setter throws, completion is skipped.
    if (!Apply(s, pingPong && last % 2 == 1 ? 0.0f : 1.0f, pingPong ? 0 : last)) return;
    if (s.complete) {
        // Moved to a local so that what the callback captured is released after the call, even
        // while handles keep the state.
        auto callback = std::move(s.complete);
        Run(s, "tween completion", callback);
    }
}

void Step(TweenState& s) {
    if (!s.target) {
        s.done = true;
        return;
    }
    float dt = s.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (s.waited < s.delay) {
        s.waited += dt;
        if (s.waited < s.delay) return;
        // Time beyond the delay counts towards the tween. With a delay of 0.1, 0.09 waited and a
        // step of 0.03, the tween starts with 0.02 elapsed.
        dt = s.waited - s.delay;
    }
    if (!s.started) {
        Start(s);
        // The start hook may have thrown, cancelled the tween or destroyed its target.
        if (!s.target || s.done) return;
    }
    s.elapsed += dt;
    const bool forever = s.loops < 0;
    const int loops = std::max(s.loops, 1);
    // A tween without duration finishes on its first step after the delay, even an endless one,
    // which also keeps the division below from dividing by zero.
    if (s.duration <= 0 || (!forever && s.elapsed >= s.duration * static_cast<float>(loops))) {
        Finish(s);
        return;
    }
    const float cycles = s.elapsed / s.duration;
    const int loop = static_cast<int>(std::floor(cycles));
    float t = cycles - static_cast<float>(loop);
    const bool pingPong = s.loopType == LoopType::PingPong;
    // Odd loops run backward: at 1.25 cycles, t = 0.25 becomes 0.75.
    if (pingPong && loop % 2 == 1) t = 1 - t;
    Apply(s, t, pingPong ? 0 : loop);
}

// A tween of one axis of a position, local or world.
Tween MoveAxis(Ref<Object> target, int axis, float to, float duration, bool world) {
    // Shared by both closures: the start hook writes it and the setter reads it on each step.
    auto from = std::make_shared<float>();
    return MakeTween(
        target, duration,
        [target, axis, world, from] { *from = (world ? target->Position() : target->LocalPosition())[axis]; },
        [target, axis, world, from, to](float e, int) {
            Object& o = *target;
            // The position is read anew on each step and one axis replaced, so tweens on X and Y
            // of the same object can run together.
            glm::vec3 p = world ? o.Position() : o.LocalPosition();
            p[axis] = *from + (to - *from) * e;
            world ? o.SetPosition(p) : o.SetLocalPosition(p);
        });
}

}  // namespace

void detail::UpdateTweens() {
    auto& list = tweens();
    walking = true;
    // Tweens added by callbacks lie beyond `n` and get their first step in the next update. The
    // list does not shrink during the walk, so the indexes stay valid.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Hold the state: a callback may add tweens, which can move the list.
        const std::shared_ptr<TweenState> s = list[i];
        if (!s->done) Step(*s);
    }
    walking = false;
    std::erase_if(list, [](const std::shared_ptr<TweenState>& s) { return s->done; });
}

Tween MakeTween(Ref<Tracked> target, float duration, std::function<void()> start,
                std::function<void(float, int)> apply) {
    detail::EnsureAnimationFrame();
    auto s = std::make_shared<TweenState>();
    s->target = target;
    s->duration = duration;
    s->start = std::move(start);
    s->apply = std::move(apply);
    // Nothing runs until an update reaches the tween, so settings chained onto the returned handle
    // apply from its first step. The list owns the state, so the handle may be discarded.
    tweens().push_back(s);
    return Tween(s);
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) {
        state_->ease = ease;
        // Eased prefers a curve, so one set earlier would hide the new ease.
        state_->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    if (state_) state_->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        // Every negative count becomes endless, and 0 plays once.
        state_->loops = loops < 0 ? -1 : std::max(loops, 1);
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->complete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state_ && !state_->done && state_->target;
}

void Tween::Cancel(bool complete) {
    if (!state_ || state_->done) return;
    if (complete) {
        Finish(*state_);
    } else {
        state_->done = true;
    }
    if (!walking) std::erase_if(tweens(), [](const std::shared_ptr<TweenState>& s) { return s->done; });
}

namespace Tweens {

int Cancel(Ref<Tracked> target, bool complete) {
    // Callbacks may start or cancel tweens: pick the victims first.
    std::vector<std::shared_ptr<TweenState>> victims;
    for (const auto& s : tweens()) {
        if (!s->done && s->target == target) victims.push_back(s);
    }
    for (const auto& s : victims) {
        // A callback of an earlier victim may have ended this one already; it still counts in the
        // result.
        if (s->done) continue;
        if (complete) {
            Finish(*s);
        } else {
            s->done = true;
        }
    }
    if (!walking) std::erase_if(tweens(), [](const std::shared_ptr<TweenState>& s) { return s->done; });
    return static_cast<int>(victims.size());
}

int ActiveCount() {
    // A state can be listed although it is done or its target is gone, until an update or a cancel
    // clears it, so both are checked.
    return static_cast<int>(
        std::count_if(tweens().begin(), tweens().end(), [](const auto& s) { return !s->done && s->target; }));
}

int EndingCount() {
    return static_cast<int>(std::count_if(tweens().begin(), tweens().end(),
                                          [](const auto& s) { return !s->done && s->target && s->loops >= 0; }));
}

Tween LocalMove(Ref<Object> target, glm::vec3 to, float duration) {
    // The start position is read after the delay, so a delayed move continues from wherever the
    // object is by then.
    return To<glm::vec3>(
        target, [target] { return target->LocalPosition(); }, [target](glm::vec3 p) { target->SetLocalPosition(p); },
        to, duration);
}

Tween Move(Ref<Object> target, glm::vec3 to, float duration) {
    return To<glm::vec3>(
        target, [target] { return target->Position(); }, [target](glm::vec3 p) { target->SetPosition(p); }, to,
        duration);
}

Tween LocalMoveX(Ref<Object> target, float to, float duration) {
    return MoveAxis(target, 0, to, duration, false);
}
Tween LocalMoveY(Ref<Object> target, float to, float duration) {
    return MoveAxis(target, 1, to, duration, false);
}
Tween MoveY(Ref<Object> target, float to, float duration) {
    return MoveAxis(target, 1, to, duration, true);
}

Tween Scale(Ref<Object> target, glm::vec3 to, float duration) {
    return To<glm::vec3>(
        target, [target] { return target->LocalScale(); }, [target](glm::vec3 s) { target->SetLocalScale(s); }, to,
        duration);
}

Tween Scale(Ref<Object> target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

Tween LocalRotate(Ref<Object> target, glm::vec3 eulerTo, float duration) {
    auto from = std::make_shared<glm::quat>();
    const glm::quat to = FromEuler(eulerTo);
    // Each step sets the rotation from the captured start, so other changes to it during the tween
    // are overwritten.
    return MakeTween(
        target, duration, [target, from] { *from = target->LocalRotation(); },
        [target, from, to](float e, int) { target->SetLocalRotation(glm::slerp(*from, to, e)); });
}

Tween LocalRotateBy(Ref<Object> target, glm::vec3 eulerBy, float duration) {
    auto done = std::make_shared<float>(0.0f);  // of the whole turn so far
    Tween t = MakeTween(target, duration, {}, [target, eulerBy, done](float e, int turns) {
        // Only the difference since the last step is applied. Going from 0.9 to turn 1 plus 0.25
        // is a step of 0.35, or 31.5 degrees of a 90 degree turn; on the way back in ping-pong the
        // step is negative.
        const float now = static_cast<float>(turns) + e;
        const float step = now - *done;
        *done = now;
        target->SetLocalRotation(target->LocalRotation() * FromEuler(eulerBy * step));
    });
    t.SetEase(Ease::Linear);
    return t;
}

Tween ShakeRotation(Ref<Object> target, float duration, glm::vec3 strength, float vibrato) {
    struct Shake {
        glm::quat rest{1, 0, 0, 0};
        std::vector<glm::vec3> offsets;  // at evenly spaced points; the last is none
    };
    auto shake = std::make_shared<Shake>();
    // At least one point, so there are always two offsets to blend between. A vibrato of 10 over
    // 0.5 seconds gives 5 points and 6 offsets.
    const int points = std::max(1, static_cast<int>(std::round(vibrato * duration)));
    Tween t = MakeTween(
        target, duration,
        [target, shake, strength, points] {
            shake->rest = target->LocalRotation();
            // The first offset is zero, so the shake leaves the rest pose without a jump.
            shake->offsets.assign(1, glm::vec3(0));
            Random& random = Random::Shared();
            for (int i = 1; i < points; ++i) {
                // With 5 points the strength falls through 0.8, 0.6, 0.4 and 0.2.
                const float fade = 1.0f - static_cast<float>(i) / static_cast<float>(points);
                shake->offsets.push_back(
                    glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)) *
                    strength * fade);
            }
            shake->offsets.push_back(glm::vec3(0));
        },
        [target, shake](float e, int) {
            // An ease set by the caller may overshoot, and the clamp keeps the index inside the
            // offsets.
            const float at = std::clamp(e, 0.0f, 1.0f) * static_cast<float>(shake->offsets.size() - 1);
            // At e = 1 with 6 offsets, `at` is 5 but `i` stops at 4; `f` is then 1 and the blend
            // lands on the final zero offset.
            const auto i = std::min(static_cast<std::size_t>(at), shake->offsets.size() - 2);
            const float f = at - static_cast<float>(i);
            const glm::vec3 offset = shake->offsets[i] + (shake->offsets[i + 1] - shake->offsets[i]) * f;
            target->SetLocalRotation(shake->rest * FromEuler(offset));
        });
    t.SetEase(Ease::Linear);
    return t;
}

}  // namespace Tweens
}  // namespace platform
