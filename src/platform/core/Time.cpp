/*
 * Keeps one process-wide set of clocks that BeginFrame advances and the getters read. Real time
 * takes a frame's full length, while the other clocks take it capped at kMaxDeltaTime, and game
 * time is then scaled. While the fixed-step flag is set, both delta getters give the fixed step
 * instead.
 */
#include "platform/core/Time.h"

#include <algorithm>

namespace platform::Time {
namespace {

struct State {
    float delta = 0;
    float unscaledDelta = 0;
    // Summed in double, because beyond 131072 seconds a float moves in steps of 1/64 s, about a
    // whole frame at 60 per second.
    double gameTime = 0;
    double unscaledTime = 0;
    double realTime = 0;
    float timeScale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

State& state() {
    static State s;
    return s;
}

constexpr float kFixedDelta = 0.02f;

}  // namespace

float DeltaTime() {
    return state().inFixedStep ? kFixedDelta : state().delta;
}
float UnscaledDeltaTime() {
    return state().inFixedStep ? kFixedDelta : state().unscaledDelta;
}
float GameTime() {
    return static_cast<float>(state().gameTime);
}
float UnscaledTime() {
    return static_cast<float>(state().unscaledTime);
}
double GameClock() {
    return state().gameTime;
}
double RealTime() {
    return state().realTime;
}
float FixedDeltaTime() {
    return kFixedDelta;
}
float TimeScale() {
    return state().timeScale;
}
void SetTimeScale(float scale) {
    // Negative scales become 0, so game time cannot run backwards. With 0 as the first argument,
    // max turns NaN into 0 as well.
    state().timeScale = std::max(0.0f, scale);
}
int FrameCount() {
    return state().frame;
}

namespace detail {

void BeginFrame(double realSeconds) {
    State& s = state();
    s.realTime += realSeconds;
    const double unscaled = std::min(realSeconds, static_cast<double>(kMaxDeltaTime));
    s.unscaledDelta = static_cast<float>(unscaled);
    s.delta = s.unscaledDelta * s.timeScale;
    s.unscaledTime += unscaled;
    s.gameTime += unscaled * s.timeScale;
    ++s.frame;
}

void SetInFixedStep(bool inside) {
    state().inFixedStep = inside;
}
void Reset() {
    // Also puts the time scale back to 1 and clears the fixed-step flag.
    state() = State{};
}

}  // namespace detail
}  // namespace platform::Time
