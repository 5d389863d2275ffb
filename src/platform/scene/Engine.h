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

/// Sends OnApplicationPause to every created component.
void Pause(bool paused);
/// Sends OnApplicationQuit to every created component; nothing else runs after it.
void Quit();
/// Frees every scene, object and routine without running hooks (the end of a process or a test).
void Shutdown();

}  // namespace platform::Engine
