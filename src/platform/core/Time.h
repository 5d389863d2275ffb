#pragma once
// Frame time as the game sees it. The engine advances it once per frame from the real time that passed (the test
// driver passes a fixed 1/60 s), so game, unscaled and real time are all deterministic under the driver.
//   game time      scaled by TimeScale(); stops at scale 0
//   unscaled time  frame time without the scale
//   real time      time since start-up, never scaled (equal to unscaled time unless a frame was clamped)
// Physics and fixed-step hooks run in steps of FixedDeltaTime() of game time; inside a step DeltaTime() and
// UnscaledDeltaTime() read the step's length.

namespace platform::Time {

float DeltaTime();
float UnscaledDeltaTime();
float GameTime();
float UnscaledTime();
double RealTime();
float FixedDeltaTime();
float TimeScale();
void SetTimeScale(float scale);
int FrameCount();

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
