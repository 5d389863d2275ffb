#pragma once
// The frame loop. One call of Frame is one frame of the game, in this order:
//   1. callbacks posted by services (MainQueue) and the FrameStart systems (pointer and key input)
//   2. fixed steps of 0.02 s of game time (none at time scale 0): OnStart of new components, OnFixedUpdate,
//      the FixedStep systems (physics queries and triggers), then routines waiting for a fixed step
//   3. OnStart of new components, OnUpdate, then routines (frame, seconds, predicates, other routines)
//   4. the AfterUpdate systems (state machines, navigation agents, animators, tweens, particles)
//   5. OnStart of new components, OnLateUpdate, then the LateUpdate systems (machines' late steps, layout)
//   6. drawing, only when the caller passes a draw function
//   7. routines waiting for the end of the frame, then deferred destruction, then scene loads
// Pause, resume and quit go to every component's hook; at quit no other hook runs.

#include <functional>

namespace platform::Engine {

enum class Stage { FrameStart, FixedStep, AfterUpdate, LateUpdate };

/// Adds an engine system to a stage; systems of a stage run in the order added. Returns an id for RemoveSystem.
int AddSystem(Stage stage, std::function<void()> system);
void RemoveSystem(int id);

/// Runs one frame that took `realSeconds` of real time.
void Frame(double realSeconds, const std::function<void()>& draw = {});

/// The frame rate that Advance plays at, whatever the rate of pictures.
inline constexpr int kFramesPerSecond = 60;
/// Frames that one Advance plays at most.
inline constexpr int kMostFrames = 8;

/// Plays `realSeconds` of real time, as the app's loop does once for each picture: in the whole number of equal
/// frames nearest to kFramesPerSecond a second (at most kMostFrames), drawing only the last. The game's timings
/// are counted frame by frame (a swing ends on the first frame past its length, a shot moves a frame's way at once),
/// so a slow device that played each of its long frames as one would pace the fight otherwise than a fast one;
/// this way a fight plays alike from 60 pictures a second down to 8. A frame longer than the clamp of game time is a
/// pause, not a slow device, and stays one frame. Returns the frames played.
int Advance(double realSeconds, const std::function<void()>& draw = {});

/// Sends OnApplicationPause to every created component.
void Pause(bool paused);
/// Sends OnApplicationQuit to every created component; nothing else runs after it.
void Quit();
/// Frees every scene, object and routine without running hooks (the end of a process or a test).
void Shutdown();

}  // namespace platform::Engine
