#pragma once
// Tweens: values eased from one end to another over time, run by one engine after the update hooks rather than by a
// component each. A tween is bound to a target (an object or a component) and drives it through a setter; it keeps
// running while the target is hidden, and when the target is gone it just ends, without its callback or an error.
// A tween waits out its delay, then starts (reading its start value, for the forms that take a getter), plays its
// loops (restarting or ping-ponging), and on its last step sets its end value and calls its completion callback.
// Tweens ease out (Ease::OutQuad) unless told otherwise; additive turns and shakes are linear. Colours are
// glm::vec4 (r, g, b, a).
//
//   Tweens::LocalMoveY(icon, 40, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f).OnComplete([] { ... });
//   Tweens::Cancel(icon);

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>

#include "platform/animation/Curve.h"
#include "platform/animation/Easing.h"
#include "platform/scene/Object.h"

namespace platform {

enum class LoopType : std::uint8_t { Restart, PingPong };

namespace detail {
struct TweenState;
void UpdateTweens();
}  // namespace detail

/// A handle to a tween; copies refer to the same tween, and an empty or ended handle ignores every call.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    /// Eases by a curve over [0, 1] of progress.
    Tween& SetEase(Curve curve);
    /// Seconds before the tween starts; counted once, not per loop.
    Tween& SetDelay(float seconds);
    /// How many times it plays (-1: until cancelled); ping-pong plays every second time backward.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Runs on unscaled time, so it moves at time scale 0.
    Tween& SetUnscaled(bool unscaled = true);
    /// Called once after the last loop, or by Cancel with completion.
    Tween& OnComplete(std::function<void()> callback);

    /// True until the tween has ended, was cancelled or lost its target.
    bool IsActive() const;
    /// Ends the tween; with `complete` it first jumps to its end value and calls its completion callback.
    void Cancel(bool complete = false);

private:
    friend Tween MakeTween(Ref<Tracked>, float, std::function<void()>, std::function<void(float, int)>);
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TweenState> state_;
};

/// The general form: `start` runs once after the delay, then on every step `apply` gets the eased progress (0 to 1,
/// beyond for overshooting easings) and the number of restarted loops before this one (always 0 in ping-pong, which
/// goes back the same way). Every other tween is built on it.
Tween MakeTween(Ref<Tracked> target, float duration, std::function<void()> start,
                std::function<void(float eased, int turns)> apply);

namespace Tweens {

template <class V>
concept Tweenable = std::is_same_v<V, float> || std::is_same_v<V, glm::vec2> || std::is_same_v<V, glm::vec3> ||
    std::is_same_v<V, glm::vec4>;

/// Drives `setter` from `from` to `to`.
template <Tweenable V>
Tween To(Ref<Tracked> target, V from, V to, float duration, std::type_identity_t<std::function<void(V)>> setter) {
    return MakeTween(target, duration, {},
                     [from, to, setter = std::move(setter)](float e, int) { setter(from + (to - from) * e); });
}

/// Drives `setter` from what `getter` reads when the tween starts to `to`.
template <Tweenable V>
Tween To(Ref<Tracked> target, std::type_identity_t<std::function<V()>> getter,
         std::type_identity_t<std::function<void(V)>> setter, V to, float duration) {
    auto from = std::make_shared<V>();
    return MakeTween(
        target, duration, [from, getter = std::move(getter)] { *from = getter(); },
        [from, to, setter = std::move(setter)](float e, int) { setter(*from + (to - *from) * e); });
}

// Poses, from where the object is when the tween starts.
Tween LocalMove(Ref<Object> target, glm::vec3 to, float duration);
Tween Move(Ref<Object> target, glm::vec3 to, float duration);  // world position
Tween LocalMoveX(Ref<Object> target, float to, float duration);
Tween LocalMoveY(Ref<Object> target, float to, float duration);
Tween MoveY(Ref<Object> target, float to, float duration);
Tween Scale(Ref<Object> target, glm::vec3 to, float duration);
Tween Scale(Ref<Object> target, float to, float duration);
/// Turns the local rotation to Euler angles (degrees) along the shortest way.
Tween LocalRotate(Ref<Object> target, glm::vec3 eulerTo, float duration);
/// Turns the local rotation further by Euler angles (degrees), additively and at an even pace, so it may go round
/// more than once and adds to other changes; with restarting loops it keeps turning.
Tween LocalRotateBy(Ref<Object> target, glm::vec3 eulerBy, float duration);
/// Shakes the local rotation by up to `strength` degrees per axis, `vibrato` times a second, fading out, and
/// puts it back exactly at the end.
Tween ShakeRotation(Ref<Object> target, float duration, glm::vec3 strength, float vibrato = 10);

/// Ends every tween made with `target` (with `complete`, each first jumps to its end and calls back). Returns how many.
int Cancel(Ref<Tracked> target, bool complete = false);
/// Tweens still running.
int ActiveCount();
/// Tweens still running that end by themselves: all but the endless loops (a pulse, a spin).
int EndingCount();

}  // namespace Tweens
}  // namespace platform
