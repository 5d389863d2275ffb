/*
 * Drives a frame by calling the lifecycle hooks, the routine scheduler and the registered systems
 * in a fixed order. Advance splits real time into frames, Frame runs one, and FixedSteps runs as
 * many fixed steps inside it as the accumulated game time allows. What is left of that time stays
 * in the shared state for the next frame.
 */
#include "platform/scene/Engine.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Time.h"
#include "platform/scene/Lifecycle.h"

namespace platform::Engine {
namespace {

struct System {
    int id;
    std::function<void()> run;
};

struct State {
    std::map<Stage, std::vector<System>> systems;
    int nextId = 1;
    double fixedAccumulator = 0;
};

State& state() {
    static State s;
    return s;
}

constexpr int kMaxFixedStepsPerFrame = 8;

void RunSystems(Stage stage) {
    // A system may add or remove systems, so each run walks a copy; the copy's buffer is kept, so a frame like the
    // last one allocates nothing.
    static std::map<Stage, std::vector<System>> scratch;
    static int depth = 0;
    if (depth > 0) {  // a frame run from inside a system: its own copy
        // The outer run is still walking a scratch buffer, perhaps this stage's, and refilling it
        // would break that walk.
        const std::vector<System> systems = state().systems[stage];
        for (const System& s : systems) Guard("engine system", s.run);
        return;
    }
    ++depth;
    std::vector<System>& systems = scratch[stage];
    // A system added during the run waits for the stage's next run, and one removed during it is
    // still called this time.
    systems = state().systems[stage];
    for (const System& s : systems) Guard("engine system", s.run);
    --depth;
}

void FixedSteps() {
    using detail::Lifecycle;
    State& s = state();
    s.fixedAccumulator += Time::DeltaTime();
    const double step = Time::FixedDeltaTime();
    int steps = 0;
    // At 60 frames a second and steps of 0.02 s, the first frame runs no step and the next five
    // run one each. The small tolerance lets the sixth, which comes to 0.02 only up to rounding,
    // still count.
    while (s.fixedAccumulator + 1e-6 >= step && steps < kMaxFixedStepsPerFrame) {
        s.fixedAccumulator -= step;
        ++steps;
        Time::detail::SetInFixedStep(true);
        Lifecycle::RunPendingStarts();
        Lifecycle::RunFrameHook(detail::kFixedUpdate);
        RunSystems(Stage::FixedStep);
        detail::Scheduler::Run(detail::Scheduler::Phase::Fixed);
        Time::detail::SetInFixedStep(false);
    }
    // With 0.17 s accumulated, eight steps use 0.16 and the last 0.01 is dropped.
    if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0;  // a long frame does not snowball
}

}  // namespace

int AddSystem(Stage stage, std::function<void()> system) {
    State& s = state();
    s.systems[stage].push_back({s.nextId, std::move(system)});
    // Ids count up across all stages and are not reused, so RemoveSystem can search every stage
    // for one.
    return s.nextId++;
}

void RemoveSystem(int id) {
    for (auto& [_, list] : state().systems) {
        std::erase_if(list, [id](const System& s) { return s.id == id; });
    }
}

void Frame(double realSeconds, const std::function<void()>& draw) {
    using detail::Lifecycle;
    Time::detail::BeginFrame(realSeconds);
    detail::Scheduler::frame = Time::FrameCount();
    MainQueue::RunPosted();
    RunSystems(Stage::FrameStart);

    FixedSteps();

    // Repeated before each kind of hook, so that a component enabled earlier in the frame has its
    // OnStart before its first OnUpdate or OnLateUpdate.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunFrameHook(detail::kUpdate);
    detail::Scheduler::Run(detail::Scheduler::Phase::Update);
    RunSystems(Stage::AfterUpdate);

    Lifecycle::RunPendingStarts();
    Lifecycle::RunFrameHook(detail::kLateUpdate);
    RunSystems(Stage::LateUpdate);

    if (draw) Guard("drawing", draw);

    detail::Scheduler::Run(detail::Scheduler::Phase::EndOfFrame);
    Lifecycle::ProcessDestroys();
    detail::ProcessSceneLoads();
}

int Advance(double realSeconds, const std::function<void()>& draw) {
    int frames = 1;
    // 0.05 s gives three frames of a sixtieth each; a time that rounds to zero still plays one.
    if (realSeconds <= Time::kMaxDeltaTime)
        frames = std::clamp(static_cast<int>(std::lround(realSeconds * kFramesPerSecond)), 1, kMostFrames);
    for (int i = 1; i < frames; ++i) Frame(realSeconds / frames);
    Frame(realSeconds / frames, draw);
    return frames;
}

void Pause(bool paused) {
    detail::Lifecycle::BroadcastPause(paused);
}

void Quit() {
    detail::Lifecycle::BroadcastQuit();
}

void Shutdown() {
    detail::Lifecycle::shuttingDown = true;
    detail::Scheduler::Clear();
    detail::ShutdownScenes();
    // Clears again for whatever the teardown of the scenes left in the scheduler.
    detail::Scheduler::Clear();
    detail::Lifecycle::shuttingDown = false;
}

}  // namespace platform::Engine
