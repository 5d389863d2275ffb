#pragma once
// The animator: a component that plays an animator controller on its object. Each frame, after the update hooks,
// it advances its state (and, during a crossfade, the state it is fading into) by the frame's time times `speed`
// times the state's speed, fires the animation events that time passed, takes the first transition whose
// conditions hold, and writes the clip's pose. In unscaled mode it runs on unscaled time, so screens animate at
// time scale 0.
//
// Events fire exactly once each time playback passes them, however many a frame skips and across loop wraps, in
// time order. An event may change the animator, deactivate or destroy the object: the rest of that frame's walk
// is then dropped. While a crossfade runs, both states fire their events; CurrentState() is the state being left
// until the crossfade ends.
//
// Parameters and states are addressed by name; an unknown name (or a parameter of another type) logs a warning once
// per animator and name and does nothing. Enabling the animator (also activating its object) starts it afresh in
// the default state with default parameters, unless `keepStateOnDisable`; what was set on it while it was never
// enabled is dropped then too.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

namespace platform {

namespace detail {
class ClipBinding;
template <class T>
class ActiveList;
void UpdateAnimators();
}  // namespace detail

enum class AnimatorUpdateMode : std::uint8_t { Normal, UnscaledTime };

class Animator : public Component {
public:
    // Wired by content.
    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable = false;

    explicit Animator(ControllerPtr controller = {});
    ~Animator() override;

    /// May be null: the animator then does nothing.
    const ControllerPtr& Controller() const { return controller_; }
    /// Swaps the controller and starts afresh in its default state with its default parameters.
    void SetController(ControllerPtr controller);
    /// True when the controller is `controller` or overrides it.
    bool UsesController(const AnimatorController& controller) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    /// Moves the float toward `value` as a critically damped spring that takes about `dampTime` to settle, by one
    /// step of `deltaTime`. A dampTime of 0 sets it at once.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
    bool GetBool(std::string_view name);
    int GetInteger(std::string_view name);
    float GetFloat(std::string_view name);

    /// Switches to a state at once, at a normalised time, dropping any crossfade.
    void Play(std::string_view state, float normalizedTime = 0);
    /// The current state's name; empty without a controller.
    const std::string& CurrentState() const;
    bool IsInState(std::string_view state) const;
    /// Time in the current state over its length (an empty or zero-length state counts as one second); its whole
    /// part counts completed loops.
    float NormalizedTime() const;
    bool IsInTransition() const { return fading_; }
    /// The state being faded into; empty when no crossfade runs.
    const std::string& NextState() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    friend class detail::ActiveList;
    friend void detail::UpdateAnimators();

    struct Playing {
        int state = -1;
        float time = 0;
        float prevTime = 0;
        bool fresh = true;  // events at the start time are still due
        bool bound = false;
        const detail::ClipBinding* binding = nullptr;  // made on first use, so children added late are found
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = -1;
        const AnimatorTransition* source = nullptr;
        std::vector<int> parameters;  // one per condition, -1 when unknown or of the wrong type
    };
    struct Value {
        float number = 0;
        float velocity = 0;  // of the damped SetFloat
    };

    void Step(float dt);
    void Reset();
    void Enter(Playing& p, int state, float normalizedTime);
    void Advance(Playing& p, float delta);
    bool FireEvents(Playing& p, std::uint64_t generation);
    bool ExitTimeReached(float exitTime) const;
    bool ConditionsHold(const Transition& t) const;
    void StartTransition(const Transition& t);
    void ApplyPose();
    float Length(int state) const;
    float SampleTime(const Playing& p) const;
    const detail::ClipBinding* Bind(Playing& p);
    int Parameter(std::string_view name, AnimatorParameterType type, bool anyBoolean = false);
    void WarnOnce(const std::string& text);

    ControllerPtr controller_;
    std::vector<Transition> transitions_;
    std::vector<Value> values_;
    std::vector<std::unique_ptr<detail::ClipBinding>> bindings_;  // per state, made on first entry
    Playing current_;
    Playing next_;
    bool fading_ = false;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    std::vector<int> fadeFrom_;        // per channel of the next state: the current state's channel, or -1
    std::vector<float> fadeSnapshot_;  // per channel of the next state: its value when the fade began
    std::vector<float> scratchFrom_;
    std::vector<float> scratchTo_;
    std::uint64_t generation_ = 0;  // changes whenever something outside the walk moves the animator
    bool initialized_ = false;
    std::set<std::string, std::less<>> warned_;
    int listIndex = -1;
};

}  // namespace platform
