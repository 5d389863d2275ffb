#pragma once
// Frame time as the game sees it. The engine advances it once per frame from the real time that passed (the test
// driver passes a fixed 1/60 s), so game, unscaled and real time are all deterministic under the driver.
//   game time      scaled by TimeScale(); stops at scale 0
//   unscaled time  frame time without the scale
//   real time      time since start-up, never scaled (equal to unscaled time unless a frame was clamped)
// Physics and fixed-step hooks run in steps of FixedDeltaTime() of game time; inside a step DeltaTime() and
// UnscaledDeltaTime() read the step's length.
//
// The clocks are kept in double precision. A span is measured on them, never by adding up float frame times (45
// frames of 1/60 s add up to less than 0.75 s in floats): a span of S seconds is over on the first frame at which S
// seconds have passed, within kSpanTolerance.

namespace platform::Time {

float DeltaTime();
float UnscaledDeltaTime();
float GameTime();
float UnscaledTime();
double RealTime();
/// Game time since start-up at full precision, for measuring spans (RealTime() is double already).
double GameClock();
float FixedDeltaTime();
float TimeScale();
void SetTimeScale(float scale);
int FrameCount();

/// How close to its end a span counts as over: far below a frame, above the error of a float number of seconds.
inline constexpr double kSpanTolerance = 1e-5;
/// True once a clock that reads `now` has come to `end`.
inline bool Reached(double now, double end) {
    return now + kSpanTolerance >= end;
}

/// Game time since its making, for a routine that steps frame by frame over a span.
class GameSpan {
public:
    GameSpan() : start_(GameClock()) {}
    /// Game seconds since the span began.
    float Elapsed() const { return static_cast<float>(GameClock() - start_); }
    /// From the first frame at which `seconds` have passed.
    bool Over(float seconds) const { return Reached(GameClock(), start_ + seconds); }

private:
    double start_;
};

/// Longest frame the game is shown; a longer pause (a breakpoint, a suspended app) counts as this much.
inline constexpr float kMaxDeltaTime = 1.0f / 3.0f;

namespace detail {
/// Engine only: starts a frame that took `realSeconds`.
void BeginFrame(double realSeconds);
/// Engine only: enters or leaves a fixed step.
void SetInFixedStep(bool inside);
void Reset();
}  // namespace detail

}  // namespace platform::Time
