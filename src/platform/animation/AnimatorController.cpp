/*
 * Builds a controller's tables of states, transitions and parameters and looks entries up by name.
 * Transitions keep plain state names, unchecked when added, so they may be declared before their
 * states. Lookups scan from the front, so the first of two equal names wins.
 */
#include "platform/animation/AnimatorController.h"

namespace platform {

// The reference returned here points into a vector: the next state added may move it, so finish
// using it first.
AnimatorState& AnimatorController::AddState(std::string stateName, ClipPtr clip, float speed) {
    // Read before the clip is moved from on the next line.
    const bool loop = clip && clip->loop;
    states.push_back({std::move(stateName), std::move(clip), speed, loop});
    return states.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    return AddTransition({}, std::move(to));
}

void AnimatorController::AddParameter(std::string parameterName, AnimatorParameterType type, float defaultValue) {
    parameters.push_back({std::move(parameterName), type, defaultValue});
}

int AnimatorController::StateIndex(std::string_view stateName) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameterName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == parameterName) return static_cast<int>(i);
    }
    return -1;
}

// A default name that matches no state falls back to index 0, so -1 only means there are no
// states.
int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    if (defaultState.empty()) return 0;
    const int i = StateIndex(defaultState);
    return i < 0 ? 0 : i;
}

std::shared_ptr<AnimatorController> AnimatorController::Override(
    std::shared_ptr<const AnimatorController> base, const std::vector<std::pair<std::string, ClipPtr>>& clips) {
    auto out = std::make_shared<AnimatorController>();
    if (!base) return out;
    out->name = base->name;
    out->states = base->states;
    out->transitions = base->transitions;
    out->parameters = base->parameters;
    out->defaultState = base->defaultState;
    for (AnimatorState& state : out->states) {
        if (!state.clip) continue;
        for (const auto& [original, replacement] : clips) {
            if (state.clip->name == original) {
                // Only the clip changes; the state keeps the speed and loop flag copied from the
                // base.
                state.clip = replacement;
                // The first matching pair wins. Stopping also keeps a replacement from being
                // matched again, and a null one from being dereferenced.
                break;
            }
        }
    }
    out->base_ = std::move(base);
    return out;
}

bool AnimatorController::Extends(const AnimatorController& other) const {
    // Compares addresses, so a separate controller with equal content does not count.
    for (const AnimatorController* c = this; c; c = c->base_.get()) {
        if (c == &other) return true;
    }
    return false;
}

}  // namespace platform
