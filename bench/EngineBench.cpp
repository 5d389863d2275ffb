// Engine overhead against the bare language: per-frame hook dispatch, routine resumption and template copies.

#include <coroutine>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"

namespace {

using namespace platform;

// One timed iteration covers this many calls, so a reported time is for the whole batch and not
// for a single call.
constexpr int kCount = 10'000;

struct BareBase {
    virtual ~BareBase() = default;
    virtual void Update() = 0;
};
struct BareCounter : BareBase {
    int n = 0;
    void Update() override { benchmark::DoNotOptimize(++n); }
};
// A second override keeps the compiler from guessing the target, so the baseline makes real virtual calls.
struct BareDoubler : BareBase {
    int n = 1;
    void Update() override { benchmark::DoNotOptimize(n *= 2); }
};

class Counter : public Component {
public:
    int n = 0;
    void OnUpdate() override { benchmark::DoNotOptimize(++n); }
};

// The hook walk alone, as the engine runs it inside a frame.
void DispatchBare(benchmark::State& state) {
    std::vector<std::unique_ptr<BareBase>> items;
    // A separate allocation per item gives the bare side the same kind of pointer chasing as a
    // list of components.
    for (int i = 0; i < kCount; ++i) items.push_back(std::make_unique<BareCounter>());
    items.push_back(std::make_unique<BareDoubler>());
    for (auto _ : state) {
        for (auto& item : items) item->Update();
    }
}
BENCHMARK(DispatchBare)->Name("Dispatch/Bare");

void DispatchEngine(benchmark::State& state) {
    auto root = Object::Create("Root");
    for (int i = 0; i < kCount; ++i) root->Add<Counter>();
    // One whole frame runs before the timing, so whatever the components do on their first frame
    // stays out of the measurement.
    Engine::Frame(1.0 / 60);
    for (auto _ : state) detail::Lifecycle::RunFrameHook(detail::kUpdate);
    Engine::Shutdown();
}
BENCHMARK(DispatchEngine)->Name("Dispatch/Engine");

// The smallest coroutine type that can be resumed by hand. It starts suspended, and the struct has
// no destructor, so whoever takes the handle must destroy it, as ResumeBare does.
struct BareTask {
    struct promise_type {
        BareTask get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

// Each resume does one increment and suspends again; the loop has no end, so the coroutine goes
// away only through destroy. The counter belongs to the caller and must outlive the handles.
BareTask BareLoop(int* n) {
    for (;;) {
        benchmark::DoNotOptimize(++*n);
        co_await std::suspend_always{};
    }
}

void ResumeBare(benchmark::State& state) {
    int n = 0;
    std::vector<std::coroutine_handle<>> handles;
    for (int i = 0; i < kCount; ++i) handles.push_back(BareLoop(&n).handle);
    for (auto _ : state) {
        for (auto h : handles) h.resume();
    }
    for (auto h : handles) h.destroy();
}
BENCHMARK(ResumeBare)->Name("Resume/Bare");

class Looper : public Component {
public:
    int n = 0;
    Routine Loop() {
        for (;;) {
            benchmark::DoNotOptimize(++n);
            co_await NextFrame();
        }
    }
};

void ResumeEngine(benchmark::State& state) {
    auto root = Object::Create("Root");
    auto looper = root->Add<Looper>();
    for (int i = 0; i < kCount; ++i) looper->StartRoutine(looper->Loop());
    for (auto _ : state) {
        // Does by hand the part of a frame that wakes routines: the clock advances, the scheduler
        // takes over the new frame count, and then its update phase runs for the routines waiting
        // on NextFrame.
        Time::detail::BeginFrame(1.0 / 60);
        detail::Scheduler::frame = Time::FrameCount();
        detail::Scheduler::Run(detail::Scheduler::Phase::Update);
    }
    Engine::Shutdown();
}
BENCHMARK(ResumeEngine)->Name("Resume/Engine");

class Marker : public Component {};

void Instantiate20(benchmark::State& state) {
    static const Template t{"Enemy", [](Object& root) {
                                Ref<Object> parent(&root);
                                for (int i = 1; i < 20; ++i) {
                                    // Nineteen parts under the root, in five chains: part 1 hangs
                                    // on the root, 2 on 1 and 3 on 2; part 4 starts again at the
                                    // root, as do 8, 12 and 16.
                                    auto child = Object::Create("Part", i % 4 == 0 ? Ref<Object>(&root) : parent);
                                    child->Add<Marker>();
                                    parent = child;
                                }
                            }};
    auto holder = Object::Create("Holder");
    for (auto _ : state) {
        auto copy = Instantiate(t, holder);
        Destroy(copy);
        // No frame runs in this loop, so the pending destruction is carried out by hand; its cost
        // is part of the measured time.
        detail::Lifecycle::ProcessDestroys();
    }
    Engine::Shutdown();
}
BENCHMARK(Instantiate20)->Name("Instantiate/20");

}  // namespace
