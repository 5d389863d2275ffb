#pragma once
// Routines and tasks: C++20 coroutines run by the engine on the main thread.
//
// A `Routine` belongs to a component (Component::StartRoutine). It runs at once, inside the start call, up to its
// first wait; after that routines resume in the order they were started. It ends when it returns, when it is
// stopped, or when its object is deactivated or destroyed; a stopped routine finishes the step it is in and is never
// resumed. An exception ends only that routine and is reported by the error boundary.
//
// A `Task<T>` is the same machinery without an owner: it starts at once, can be awaited for its result, and an
// exception ends only that task (it reaches whoever awaits the task, else the error boundary).
//
// Waits: co_await NextFrame(), EndOfFrame(), FixedStep(), Seconds(game seconds), RealSeconds(s), Until(pred),
// While(pred), another Routine (run as a child), a RoutineHandle, or a Task. Take parameters by value; never start
// a capturing lambda as a coroutine. A predicate must be trivially destructible: capture references or `this`.
// A wait of S seconds ends on the first frame at which S seconds have passed. A routine waiting for another one (a
// child, a handle or a task) resumes as soon as that one returns, in the same step; one waiting for a routine that
// was stopped resumes in the next update.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"

namespace platform {

class Component;

/// Identifies a started routine; empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// The waits. Each is a small trivially destructible value.
struct NextFrame {};
struct EndOfFrame {};
struct FixedStep {};
struct Seconds {
    explicit Seconds(float s) : seconds(s) {}
    float seconds;
};
struct RealSeconds {
    explicit RealSeconds(float s) : seconds(s) {}
    float seconds;
};
template <class F>
struct Until {
    static_assert(std::is_trivially_destructible_v<F>, "capture only references or this in a wait predicate");
    explicit Until(F f) : pred(f) {}
    F pred;
};
template <class F>
struct While {
    static_assert(std::is_trivially_destructible_v<F>, "capture only references or this in a wait predicate");
    explicit While(F f) : pred(f) {}
    F pred;
};

class Routine;
template <class T>
class Task;

namespace detail {

struct RoutineEntry;

/// What a suspended coroutine waits for. A predicate travels beside it, so plain waits stay cheap to copy.
struct Wait {
    enum class Kind : std::uint8_t { Frame, EndOfFrame, Fixed, GameTime, RealTime, Predicate, Entry };
    Kind kind = Kind::Frame;
    std::uint64_t tick = 0;  // the scheduler's tick when the wait began
    int frame = 0;           // the frame it began in
    double until = 0;
    std::uint64_t entry = 0;
};

/// One started coroutine in the scheduler's list. Engine internals; here so that waits suspend without a call.
struct RoutineEntry {
    std::uint64_t id = 0;
    std::coroutine_handle<> handle;
    Ref<Component> owner;
    const Component* ownerPtr = nullptr;
    bool hasOwner = false;
    bool running = false;  // on the stack right now
    bool stopped = false;
    bool done = false;
    Wait wait;
    std::function<bool()> pred;          // for predicate waits
    std::vector<std::uint64_t> waiters;  // entries waiting for this one to finish

    // Entries come from one pool, so that the walk over them reads memory in order.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
};

/// The run list behind routines and tasks.
class Scheduler {
public:
    enum class Phase : std::uint8_t { Fixed, Update, EndOfFrame };

    /// Registers a suspended coroutine and runs it to its first wait. `owner` may be empty (a task).
    static std::uint64_t Start(std::coroutine_handle<> handle, RoutineEntry*& slot, Ref<Component> owner,
                               bool hasOwner);
    /// Registers a coroutine that goes on running inline (an eager task).
    static std::uint64_t Adopt(std::coroutine_handle<> handle, RoutineEntry*& slot);
    static void Suspend(RoutineEntry* entry, Wait wait) noexcept {
        wait.tick = tick;
        wait.frame = frame;
        entry->wait = wait;
        entry->running = false;
        if (wait.kind == Wait::Kind::Entry) Watch(entry->id, wait.entry);
    }
    static void SuspendUntil(RoutineEntry* entry, std::function<bool()> pred);
    /// Notes that `waiter` waits for `awaited`, so that it resumes the moment `awaited` finishes.
    static void Watch(std::uint64_t waiter, std::uint64_t awaited) noexcept;
    /// Marks the entry finished and resumes at once whoever waits for it.
    static void Finish(RoutineEntry* entry);
    static void Report(RoutineEntry* entry, std::exception_ptr error);
    static Ref<Component> OwnerOf(const RoutineEntry* entry);

    static void Run(Phase phase);
    static void Stop(std::uint64_t id);
    static void StopAll(const Component* owner);
    static bool IsRunning(std::uint64_t id);
    static std::size_t Count();
    /// Destroys every coroutine (engine shutdown).
    static void Clear();

    static inline std::uint64_t tick = 1;  // advances with every walk of the list
    static inline int frame = 0;           // the current frame; the engine sets it as each frame begins
};

struct PromiseBase {
    RoutineEntry* entry = nullptr;

    struct WaitAwaiter {
        PromiseBase* promise;
        Wait wait;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) { Scheduler::Suspend(promise->entry, std::move(wait)); }
        void await_resume() const noexcept {}
    };

    WaitAwaiter await_transform(NextFrame) { return {this, {Wait::Kind::Frame}}; }
    WaitAwaiter await_transform(EndOfFrame) { return {this, {Wait::Kind::EndOfFrame}}; }
    WaitAwaiter await_transform(FixedStep) { return {this, {Wait::Kind::Fixed}}; }
    WaitAwaiter await_transform(Seconds s);
    WaitAwaiter await_transform(RealSeconds s);
    template <class F, bool kNegate>
    struct PredicateAwaiter {
        PromiseBase* promise;
        F pred;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) {
            F p = pred;
            if constexpr (kNegate) {
                Scheduler::SuspendUntil(promise->entry, [p]() mutable { return !p(); });
            } else {
                Scheduler::SuspendUntil(promise->entry, p);
            }
        }
        void await_resume() const noexcept {}
    };
    template <class F>
    PredicateAwaiter<F, false> await_transform(Until<F> u) {
        return {this, u.pred};
    }
    template <class F>
    PredicateAwaiter<F, true> await_transform(While<F> u) {
        return {this, u.pred};
    }
    WaitAwaiter await_transform(RoutineHandle handle) {
        Wait w{Wait::Kind::Entry};
        w.entry = handle.id;
        return {this, std::move(w)};
    }

    struct ChildAwaiter {
        PromiseBase* promise;
        std::uint64_t child = 0;
        bool await_ready() const noexcept { return child == 0 || !Scheduler::IsRunning(child); }
        void await_suspend(std::coroutine_handle<>) {
            Wait w{Wait::Kind::Entry};
            w.entry = child;
            Scheduler::Suspend(promise->entry, std::move(w));
        }
        void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& child);

    template <class T>
    auto await_transform(Task<T>& task);
    template <class T>
    auto await_transform(Task<T>&& task) {
        return await_transform(task);
    }

    struct FinalAwaiter {
        RoutineEntry* entry;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept { Scheduler::Finish(entry); }
        void await_resume() const noexcept {}
    };
};

}  // namespace detail

/// A component's coroutine. Create it by calling a member function returning Routine, then hand it to StartRoutine.
class Routine {
public:
    struct promise_type : detail::PromiseBase {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {entry}; }
        void return_void() {}
        void unhandled_exception() { detail::Scheduler::Report(entry, std::current_exception()); }
        using detail::PromiseBase::await_transform;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Engine use: hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

namespace detail {
/// Starts a routine for `owner` (or none); the Routine object is consumed.
RoutineHandle StartRoutineFor(Routine routine, Ref<Component> owner, bool hasOwner);

template <class T>
struct TaskState {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr error;
    std::uint64_t entry = 0;
    bool awaited = false;
};
template <>
struct TaskState<void> {
    bool done = false;
    std::exception_ptr error;
    std::uint64_t entry = 0;
    bool awaited = false;
};
}  // namespace detail

/// An ownerless coroutine with a result. It starts running when called.
template <class T = void>
class Task {
public:
    using State = detail::TaskState<T>;

    struct PromiseCommon : detail::PromiseBase {
        std::shared_ptr<State> state = std::make_shared<State>();
        struct StartAwaiter {
            PromiseCommon* promise;
            std::coroutine_handle<> handle;
            bool await_ready() const noexcept { return false; }
            template <class P>
            bool await_suspend(std::coroutine_handle<P> h) {
                promise->state->entry = detail::Scheduler::Adopt(h, promise->entry);
                return false;  // go on running inline
            }
            void await_resume() const noexcept {}
        };
        StartAwaiter initial_suspend() noexcept { return {this, {}}; }
        struct TaskFinal {
            PromiseCommon* promise;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {
                promise->state->done = true;
                if (promise->state->error && !promise->state->awaited) {
                    detail::Scheduler::Report(promise->entry, promise->state->error);
                }
                detail::Scheduler::Finish(promise->entry);
            }
            void await_resume() const noexcept {}
        };
        TaskFinal final_suspend() noexcept { return {this}; }
        void unhandled_exception() { state->error = std::current_exception(); }
        using detail::PromiseBase::await_transform;
    };

    struct ValuePromise : PromiseCommon {
        Task get_return_object() { return Task(this->state); }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
        }
    };
    struct VoidPromise : PromiseCommon {
        Task get_return_object() { return Task(this->state); }
        void return_void() {}
    };
    using promise_type = std::conditional_t<std::is_void_v<T>, VoidPromise, ValuePromise>;

    Task() = default;
    bool IsCompleted() const { return state_ && state_->done; }
    bool IsFaulted() const { return state_ && state_->error; }
    /// The result of a completed task; rethrows its exception.
    decltype(auto) Result() const {
        if (!state_ || !state_->done) throw std::logic_error("Task result read before completion");
        if (state_->error) std::rethrow_exception(state_->error);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }
    std::shared_ptr<State> Share() const { return state_; }

private:
    explicit Task(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

namespace detail {
template <class T>
auto PromiseBase::await_transform(Task<T>& task) {
    struct TaskAwaiter {
        PromiseBase* promise;
        std::shared_ptr<TaskState<T>> state;
        bool await_ready() const noexcept { return !state || state->done; }
        void await_suspend(std::coroutine_handle<>) {
            state->awaited = true;
            Wait w{Wait::Kind::Entry};
            w.entry = state->entry;
            Scheduler::Suspend(promise->entry, std::move(w));
        }
        decltype(auto) await_resume() const {
            if (!state) throw std::logic_error("awaited an empty Task");
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    auto state = task.Share();
    if (state && !state->done) state->awaited = true;
    return TaskAwaiter{this, std::move(state)};
}
}  // namespace detail

/// Runs a routine with no owner (a task-like coroutine without a result); it ends only by itself or by StopRoutine.
inline RoutineHandle StartGlobalRoutine(Routine routine) {
    return detail::StartRoutineFor(std::move(routine), {}, false);
}

}  // namespace platform
