/*
 * Plays a controller's state machine on an object tree. Reset resolves the controller's names into
 * indices; each frame Step advances playback, fires the events passed, completes a finished fade,
 * takes at most one transition and writes the pose. Playback lives in current_, joined by next_
 * while a crossfade runs. Clip bindings are made when a state first needs one and kept until the
 * next Reset. Reset, Play and OnDisable raise generation_, which is how Step notices that an event
 * handler changed the animator beneath it.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationFrame.h"
#include "platform/animation/ClipBinding.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"

namespace platform {
namespace {

detail::ActiveList<Animator>& animators() {
    static detail::ActiveList<Animator> list;
    return list;
}

// CurrentState and NextState return references, so the empty answer needs an object that outlives
// the call.
const std::string kNoName;

// A frame that would pass more loops than this is cut short; no real clip gets near it.
constexpr int kMaxLoopsPerFrame = 10000;

const char* KindName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float: return "float";
        case AnimatorParameterType::Int: return "int";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

// Depends on the three rotation values being adjacent in the enum.
bool IsRotation(AnimatedProperty p) {
    return p >= AnimatedProperty::RotationX && p <= AnimatedProperty::RotationZ;
}

}  // namespace

void detail::UpdateAnimators() {
    animators().ForEach([](Animator& a) {
        const float dt =
            a.updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // Caught per animator so that the others still step, and so that ForEach gets to clear its
        // walking flag and close its holes.
        try {
            a.Step(dt);
        } catch (const std::exception& e) {
            Errors::Report(a.Owner().Path() + " (Animator)", e.what());
        } catch (...) {
            Errors::Report(a.Owner().Path() + " (Animator)", "unknown exception");
        }
    });
}

Animator::Animator(ControllerPtr controller) : controller_(std::move(controller)) {}

Animator::~Animator() {
    animators().Remove(this);
}

void Animator::OnEnable() {
    detail::EnsureAnimationFrame();
    animators().Add(this);
    // With keepStateOnDisable set, playback resumes where it stopped, and parameters set before
    // the first enabling survive. Otherwise each enabling starts from the defaults.
    if (!initialized_ || !keepStateOnDisable) Reset();
}

void Animator::OnDisable() {
    animators().Remove(this);
    // Ends a Step in progress even when the event handler that disabled the animator enables it
    // again before returning.
    ++generation_;
}

void Animator::SetController(ControllerPtr controller) {
    controller_ = std::move(controller);
    Reset();
}

bool Animator::UsesController(const AnimatorController& controller) const {
    return controller_ && controller_->Extends(controller);
}

void Animator::Reset() {
    ++generation_;
    initialized_ = true;
    fading_ = false;
    current_ = {};
    next_ = {};
    transitions_.clear();
    values_.clear();
    bindings_.clear();
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    // One empty slot per state, filled by Bind when the state is first needed.
    bindings_.resize(c.states.size());
    for (const AnimatorParameter& p : c.parameters) {
        Value v;
        // An int default of 2.7 becomes 2; bools and triggers become 0 or 1 below.
        v.number = p.type == AnimatorParameterType::Int ? std::trunc(p.defaultValue) : p.defaultValue;
        if (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger) {
            v.number = p.defaultValue != 0 ? 1.0f : 0.0f;
        }
        // Values share their index with the controller's parameters, which is what Parameter
        // returns.
        values_.push_back(v);
    }
    // Transitions from any state are tried first, each group in the order given.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& source : c.transitions) {
            if (source.from.empty() != (pass == 0)) continue;
            Transition t;
            // Points into the controller, which controller_ keeps alive; SetController therefore
            // has to rebuild this list.
            t.source = &source;
            // Here -1 means any state. An unknown name gives a negative index too, so the check
            // below also looks at whether a name was given.
            t.from = source.from.empty() ? -1 : c.StateIndex(source.from);
            t.to = c.StateIndex(source.to);
            if (!source.from.empty() && t.from < 0) {
                WarnOnce("controller '" + c.name + "' has a transition from the unknown state '" + source.from + "'");
                continue;
            }
            if (t.to < 0) {
                WarnOnce("controller '" + c.name + "' has a transition to the unknown state '" + source.to + "'");
                continue;
            }
            bool usable = true;
            for (const AnimatorCondition& cond : source.conditions) {
                const int i = c.ParameterIndex(cond.parameter);
                if (i < 0) {
                    WarnOnce("controller '" + c.name + "' tests the unknown parameter '" + cond.parameter + "'");
                    // The loop goes on, so that each unknown parameter gets its warning.
                    usable = false;
                }
                t.parameters.push_back(i);
            }
            // The whole transition is dropped, since ignoring just the bad condition would let it
            // fire too easily.
            if (usable) transitions_.push_back(std::move(t));
        }
    }
    const int first = c.DefaultStateIndex();
    if (first >= 0) Enter(current_, first, 0);
}

// ---- parameters ----

void Animator::WarnOnce(const std::string& text) {
    // The message text is the key, and Reset does not clear the set, so an animator logs each
    // message once in its lifetime.
    if (warned_.insert(text).second) Log::Warning("Animator: " + text, Owner().Path());
}

// Returns the index into values_, or -1 after a warning. The type has to match exactly, except
// that with anyBoolean a bool and a trigger stand for each other: GetBool can read a trigger,
// while SetBool on one is refused.
int Animator::Parameter(std::string_view name, AnimatorParameterType type, bool anyBoolean) {
    if (!initialized_) Reset();  // an animator that was never enabled still answers
    const int i = controller_ ? controller_->ParameterIndex(name) : -1;
    if (i < 0) {
        WarnOnce("no parameter named '" + std::string(name) + "'");
        return -1;
    }
    const AnimatorParameterType actual = controller_->parameters[i].type;
    const bool boolean = actual == AnimatorParameterType::Bool || actual == AnimatorParameterType::Trigger;
    const bool wanted = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    if (actual != type && !(anyBoolean && boolean && wanted)) {
        WarnOnce("parameter '" + std::string(name) + "' is a " + KindName(actual) + ", not a " + KindName(type));
        return -1;
    }
    return i;
}

void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i].number = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, AnimatorParameterType::Trigger); i >= 0) values_[i].number = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, AnimatorParameterType::Bool); i >= 0) values_[i].number = value ? 1.0f : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, AnimatorParameterType::Int); i >= 0) values_[i].number = static_cast<float>(value);
}

void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Parameter(name, AnimatorParameterType::Float); i >= 0) {
        values_[i].number = value;
        // A direct set also drops the speed left by damping, so a later damped call starts from
        // rest.
        values_[i].velocity = 0;
    }
}

void Animator::SetFloat(std::string_view name, float target, float dampTime, float deltaTime) {
    const int i = Parameter(name, AnimatorParameterType::Float);
    if (i < 0) return;
    Value& v = values_[i];
    if (dampTime <= 0) {
        v.number = target;
        v.velocity = 0;
        return;
    }
    if (deltaTime <= 0) return;
    // A critically damped spring, stepped exactly for a constant target.
    const float omega = 2.0f / dampTime;
    const float x = omega * deltaTime;
    // Approximates e^-x: at x = 1 it is 1 / 2.715 = 0.368. Going from 0 at rest toward 1 with
    // dampTime 1 and a step of 0.5 s, omega is 2, x is 1, and the value becomes 1 - 2 * 0.368 =
    // 0.263.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = v.number - target;
    const float temp = (v.velocity + omega * change) * deltaTime;
    v.velocity = (v.velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // The two sides agree when the value was rising and came out above the target, or was not
    // rising and came out at or below it.
    if ((target - v.number > 0) == (out > target)) {  // never overshoot
        out = target;
        v.velocity = 0;
    }
    v.number = out;
}

bool Animator::GetBool(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[i].number != 0;
}

int Animator::GetInteger(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i].number) : 0;
}

float Animator::GetFloat(std::string_view name) {
    const int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].number : 0.0f;
}

// ---- states ----

void Animator::Play(std::string_view state, float normalizedTime) {
    if (!initialized_) Reset();
    const int i = controller_ ? controller_->StateIndex(state) : -1;
    if (i < 0) {
        WarnOnce("no state named '" + std::string(state) + "'");
        return;
    }
    // Playing the current state again restarts it. A running fade is dropped at once, and a Step
    // whose event handler called this stops there. The new pose is written by the next Step.
    ++generation_;
    fading_ = false;
    next_ = {};
    Enter(current_, i, normalizedTime);
}

const std::string& Animator::CurrentState() const {
    if (!controller_ || current_.state < 0) return kNoName;
    return controller_->states[current_.state].name;
}

bool Animator::IsInState(std::string_view state) const {
    return controller_ && current_.state >= 0 && CurrentState() == state;
}

float Animator::NormalizedTime() const {
    // Time is not wrapped, so 2.25 means a quarter into the third loop.
    return current_.state < 0 ? 0 : current_.time / Length(current_.state);
}

const std::string& Animator::NextState() const {
    if (!fading_ || next_.state < 0) return kNoName;
    return controller_->states[next_.state].name;
}

// A state without a clip, or with an empty one, counts as one second long. This keeps the
// divisions by length valid and gives exit times a meaning there.
float Animator::Length(int state) const {
    const AnimatorState& s = controller_->states[state];
    const float length = s.clip ? s.clip->Length() : 0;
    return length > 0 ? length : 1.0f;
}

float Animator::SampleTime(const Playing& p) const {
    const AnimatorState& s = controller_->states[p.state];
    const float length = s.clip ? s.clip->Length() : 0;
    if (length <= 0) return 0;
    if (!s.loop) return std::clamp(p.time, 0.0f, length);
    // fmod keeps the sign, so in a 1 s loop a time of -0.25 becomes -0.25 + 1 = 0.75.
    float t = std::fmod(p.time, length);
    return t < 0 ? t + length : t;
}

const detail::ClipBinding* Animator::Bind(Playing& p) {
    // The flag is separate from the pointer so that a state without a clip is also settled after
    // one look.
    if (p.bound) return p.binding;
    p.bound = true;
    const AnimatorState& s = controller_->states[p.state];
    if (!s.clip) return p.binding = nullptr;
    auto& slot = bindings_[p.state];
    if (!slot) {
        slot = std::make_unique<detail::ClipBinding>(*s.clip, Owner(),
                                                     [this](const std::string& text) { WarnOnce(text); });
    }
    return p.binding = slot.get();
}

void Animator::Enter(Playing& p, int state, float normalizedTime) {
    p.state = state;
    // normalizedTime is a share of the length: 0.25 of a 2 s clip starts at 0.5 s.
    p.time = p.prevTime = normalizedTime * Length(state);
    // Lets the first step fire events placed exactly at the start time, which the open lower bound
    // in FireEvents would otherwise leave out.
    p.fresh = true;
    p.bound = false;
    p.binding = nullptr;
}

void Animator::Advance(Playing& p, float delta) {
    p.prevTime = p.time;
    p.time += delta * controller_->states[p.state].speed;
}

// ---- the frame ----

void Animator::Step(float dt) {
    if (!controller_ || current_.state < 0) return;
    const ControllerPtr keep = controller_;  // an event may swap the controller; its clips must outlive the walk
    const std::uint64_t generation = generation_;
    // Binding comes first because FireEvents reads p.binding without making one.
    Bind(current_);
    if (fading_) Bind(next_);
    const float delta = dt * speed;
    Advance(current_, delta);
    if (fading_) {
        Advance(next_, delta);
        // The absolute value lets a fade finish during backward playback. Animator speed counts
        // but state speed does not: at speed 2 a 0.3 s fade takes 0.15 s.
        fadeElapsed_ += std::abs(delta);
    }
    // False means a handler restarted, disabled or doomed the animator, so nothing from the old
    // playback may be written after it.
    if (!FireEvents(current_, generation)) return;
    if (fading_ && !FireEvents(next_, generation)) return;
    if (fading_ && fadeElapsed_ >= fadeDuration_) {
        // The new state keeps its clock and binding. With the fade over, the block below may start
        // another transition in the same frame.
        current_ = next_;
        next_ = {};
        fading_ = false;
    }
    // No transition starts during a fade; a trigger set meanwhile stays set and is tested once the
    // fade is over.
    if (!fading_) {
        for (const Transition& t : transitions_) {
            if (t.from >= 0 && t.from != current_.state) continue;
            // Without this, a transition from any state would re-enter its own target on each
            // frame in which its conditions hold.
            if (t.from < 0 && t.to == current_.state && !t.source->canTransitionToSelf) continue;
            if (t.source->hasExitTime && !ExitTimeReached(t.source->exitTime)) continue;
            if (!ConditionsHold(t)) continue;
            StartTransition(t);
            // The first match wins, so the order built in Reset is the priority.
            break;
        }
    }
    // Runs after the transitions, so a state entered without a fade is already visible this frame.
    ApplyPose();
}

bool Animator::FireEvents(Playing& p, std::uint64_t generation) {
    const bool includeStart = p.fresh;
    p.fresh = false;
    const detail::ClipBinding* binding = p.binding;
    // Backward playback fires no events, and the start flag is used up even then.
    if (!binding || binding->Events().empty() || p.time < p.prevTime) return true;
    const AnimatorState& state = controller_->states[p.state];
    const float length = state.clip->Length();
    const float from = p.prevTime;
    const float to = p.time;
    Object& owner = Owner();

    // Returns false once the event changed the animator or its object, which ends the walk.
    auto fire = [&](const AnimationEvent& e) {
        if (e.call) {
            Guard(owner.Path() + " (animation event at " + std::to_string(e.time) + " s)", [&] { e.call(owner); });
        } else if (const auto* op = AnimationFunctions::Find(e.function)) {
            Guard(owner.Path() + " (animation event " + e.function + ")", [&] { (*op)(owner); });
        } else {
            WarnOnce("no animation function named '" + e.function + "'");
        }
        return generation == generation_ && IsActiveAndEnabled() && !owner.IsDoomed();
    };
    // The range leaves out its start and includes its end, so an event on the border between two
    // frames fires once.
    auto due = [&](float t) { return (includeStart ? t >= from : t > from) && t <= to; };

    if (!state.loop || length <= 0) {
        for (const AnimationEvent* e : binding->Events()) {
            if (due(e->time) && !fire(*e)) return false;
        }
        return true;
    }
    // Each loop shifts the events by its base. In a 1 s loop going from 0.9 to 2.1, an event at
    // 0.2 is tried at 0.2, 1.2 and 2.2, and only 1.2 is due.
    const auto firstLoop = static_cast<long long>(std::floor(from / length));
    for (long long k = firstLoop; k - firstLoop < kMaxLoopsPerFrame; ++k) {
        const float base = static_cast<float>(k) * length;
        if (base > to) break;
        for (const AnimationEvent* e : binding->Events()) {
            if (due(base + e->time) && !fire(*e)) return false;
        }
    }
    return true;
}

bool Animator::ExitTimeReached(float exitTime) const {
    const float length = Length(current_.state);
    const float now = current_.time / length;
    const float before = current_.prevTime / length;
    if (now < exitTime) return false;
    // Here the exit time stays reached, so conditions may come true later. In a loop with an exit
    // time below 1 they have to hold in the very frame that passes it: for 0.75, going from 1.7 to
    // 1.8 gives floor(1.05) = 1 against floor(0.95) = 0.
    if (!controller_->states[current_.state].loop || exitTime >= 1) return true;
    // A looping state leaves at that point of any loop, when playback passes it.
    return before < exitTime || std::floor(now - exitTime) > std::floor(before - exitTime);
}

// All conditions must hold, and an empty list does, leaving just the exit time, if any, to wait
// for.
bool Animator::ConditionsHold(const Transition& t) const {
    const auto& conditions = t.source->conditions;
    for (std::size_t i = 0; i < conditions.size(); ++i) {
        const float v = values_[t.parameters[i]].number;
        const float x = conditions[i].threshold;
        bool ok = false;
        switch (conditions[i].mode) {
            case ConditionMode::If: ok = v != 0; break;
            case ConditionMode::IfNot: ok = v == 0; break;
            case ConditionMode::Greater: ok = v > x; break;
            case ConditionMode::Less: ok = v < x; break;
            case ConditionMode::Equals: ok = v == x; break;
            case ConditionMode::NotEqual: ok = v != x; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::StartTransition(const Transition& t) {
    // Clears only the triggers this transition tested; others stay set for later transitions.
    for (std::size_t i = 0; i < t.parameters.size(); ++i) {
        if (controller_->parameters[t.parameters[i]].type == AnimatorParameterType::Trigger) {
            values_[t.parameters[i]].number = 0;
        }
    }
    // The state being left shows where it has got to first: what only it animates would otherwise keep the pose of
    // the frame before, which a long step or a fast animator leaves far from the state's end.
    if (Bind(current_)) {
        current_.binding->Sample(SampleTime(current_), scratchTo_);
        current_.binding->Apply(scratchTo_);
    }
    // Returning here means a fade has a duration above zero, which ApplyPose divides by.
    if (t.source->duration <= 0) {
        Enter(current_, t.to, t.source->offset);
        return;
    }
    Enter(next_, t.to, t.source->offset);
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = t.source->duration;
    fadeFrom_.clear();
    fadeSnapshot_.clear();
    Bind(current_);
    if (!Bind(next_)) return;
    const auto& channels = next_.binding->Channels();
    // Both lists run parallel to the new clip's channels: the matching channel of the old clip or
    // -1, and the value on the object now, read after the old state's final pose was applied.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        fadeFrom_.push_back(current_.binding ? current_.binding->Find(channels[i]) : -1);
        fadeSnapshot_.push_back(next_.binding->Read(i));
    }
}

void Animator::ApplyPose() {
    if (!fading_) {
        if (!Bind(current_)) return;
        current_.binding->Sample(SampleTime(current_), scratchTo_);
        current_.binding->Apply(scratchTo_);
        return;
    }
    // Fading into a state without a clip leaves the pose as it is.
    if (!next_.binding) return;
    // The old state keeps moving during the fade, but only channels of the new clip are written.
    if (current_.binding) current_.binding->Sample(SampleTime(current_), scratchFrom_);
    next_.binding->Sample(SampleTime(next_), scratchTo_);
    const float w = std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
    const auto& channels = next_.binding->Channels();
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const AnimatedProperty what = channels[i].track->target;
        float from = fadeFrom_[i] >= 0 ? scratchFrom_[fadeFrom_[i]] : fadeSnapshot_[i];
        // A blended active flag would cross 0.5 partway through the fade and switch late.
        if (std::isnan(from) || what == AnimatedProperty::Active) continue;  // cuts to the new value
        // Takes the short way round: from 350 to 10 degrees, remainder(340, 360) is -20, so the
        // blend starts at -10 and turns 20 degrees instead of 340.
        if (IsRotation(what)) from = scratchTo_[i] + std::remainder(from - scratchTo_[i], 360.0f);
        scratchTo_[i] = from + (scratchTo_[i] - from) * w;
    }
    next_.binding->Apply(scratchTo_);
}

}  // namespace platform
