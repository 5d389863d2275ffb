#pragma once
// An animator controller: the states an animator can be in, the transitions between them and the parameters that
// drive those transitions. A state plays a clip (or nothing) at a speed, looping or not. A transition leaves its
// state (or any state) when all its conditions hold and, if it has an exit time, once the state's normalised time
// reaches it; it then cuts to the new state or crossfades into it over a number of seconds. Triggers are bools
// that a transition using them resets. Controllers are built once by content and shared by the animators that use
// them; an override controller reuses a base controller with some of its clips swapped.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

enum class AnimatorParameterType : std::uint8_t { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0;  // for Int the whole part, for Bool and Trigger non-zero is true
};

enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

/// If and IfNot test a bool or trigger; Greater and Less a float or int; Equals and NotEqual an int.
struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;                // normalised time of the state being left
    float duration = 0;                // seconds of crossfade; 0 switches at once
    float offset = 0;                  // normalised time at which the new state starts
    bool canTransitionToSelf = false;  // for transitions from any state

    AnimatorTransition& OnTrigger(std::string parameter) {
        conditions.push_back({std::move(parameter), ConditionMode::If, 0});
        return *this;
    }
    AnimatorTransition& When(std::string parameter, ConditionMode mode, float threshold = 0) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& WhenBool(std::string parameter, bool value) {
        return When(std::move(parameter), value ? ConditionMode::If : ConditionMode::IfNot);
    }
    AnimatorTransition& AtExitTime(float normalizedTime) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
    AnimatorTransition& Crossfade(float seconds) {
        duration = seconds;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;  // may be empty: the state then only waits
    float speed = 1;
    bool loop = false;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;  // tried in order, those from any state first
    std::vector<AnimatorParameter> parameters;
    std::string defaultState;  // empty: the first state

    /// Adds a state that loops when its clip does.
    AnimatorState& AddState(std::string stateName, ClipPtr clip = {}, float speed = 1);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);
    void AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue = 0);

    /// -1 when there is no such state or parameter.
    int StateIndex(std::string_view stateName) const;
    int ParameterIndex(std::string_view parameterName) const;
    /// The state an animator enters first; -1 for a controller without states.
    int DefaultStateIndex() const;

    /// A controller with the base's states, transitions and parameters in which each clip whose name is listed is
    /// replaced by the clip paired with it. It copies the base as it is now.
    static std::shared_ptr<AnimatorController> Override(std::shared_ptr<const AnimatorController> base,
                                                        const std::vector<std::pair<std::string, ClipPtr>>& clips);
    /// The controller this one overrides, or null.
    const std::shared_ptr<const AnimatorController>& Base() const { return base_; }
    /// True for this controller, its base and their bases.
    bool Extends(const AnimatorController& other) const;

private:
    std::shared_ptr<const AnimatorController> base_;
};

using ControllerPtr = std::shared_ptr<const AnimatorController>;

}  // namespace platform
