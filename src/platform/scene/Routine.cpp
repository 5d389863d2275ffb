/*
 * Keeps the run list of started coroutines and resumes them phase by phase. Start and Adopt give a
 * coroutine an entry, a suspending co_await writes a Wait into it, and each Run walks the list in
 * start order and resumes what Ready accepts. Finish passes control straight to the waiters, while
 * stopping only sets a flag. Frames are destroyed in Collect, which holds back as long as a walk
 * is in progress. All of it shares one State without locks, so it belongs on a single thread.
 */
#include "platform/scene/Routine.h"

#include <unordered_map>
#include <vector>

#include "platform/core/ErrorBoundary.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform::detail {

namespace {

/// Fixed-size blocks for entries, handed out from chunks and taken back onto a free list.
class EntryPool {
public:
    void* Take() {
        if (free_.empty()) Grow();
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    void Give(void* block) { free_.push_back(block); }

private:
    static constexpr std::size_t kPerChunk = 256;
    void Grow() {
        chunks_.push_back(std::make_unique<Block[]>(kPerChunk));
        Block* chunk = chunks_.back().get();
        // Pushed in reverse because Take pops from the back: a fresh chunk is handed out from
        // index 0 to 255, in rising address order.
        for (std::size_t i = kPerChunk; i-- > 0;) free_.push_back(&chunk[i]);
    }
    struct alignas(RoutineEntry) Block {
        std::byte bytes[sizeof(RoutineEntry)];
    };
    // Growing this vector moves only the chunk pointers, so blocks already handed out keep their
    // address.
    std::vector<std::unique_ptr<Block[]>> chunks_;
    std::vector<void*> free_;
};

EntryPool& pool() {
    static EntryPool p;
    return p;
}

struct State {
    std::vector<std::unique_ptr<RoutineEntry>> entries;  // in start order
    // Ids are not reused, so a handle to a collected routine finds nothing here rather than a
    // newer entry.
    std::unordered_map<std::uint64_t, RoutineEntry*> byId;
    // Starts at 1 because id 0 means an empty RoutineHandle.
    std::uint64_t nextId = 1;
    // A depth, not a flag: Run and Finish both raise it, and they nest.
    int walking = 0;
    bool collecting = false;
    std::size_t ended = 0;  // entries marked done or stopped and not yet collected
};

State& state() {
    static State s;
    return s;
}

RoutineEntry& NewEntry(std::coroutine_handle<> handle, Ref<Component> owner, bool hasOwner) {
    State& s = state();
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = s.nextId++;
    entry->handle = handle;
    entry->owner = owner;
    // The bare address is kept for comparison in StopAll and is not dereferenced here.
    entry->ownerPtr = owner.TryGet();
    entry->hasOwner = hasOwner;
    RoutineEntry& e = *entry;
    s.byId.emplace(e.id, &e);
    s.entries.push_back(std::move(entry));
    return e;
}

void MarkEnded(RoutineEntry& e, bool done) {
    // Counts an entry once even if both flags get set: one stopped during its own step and then
    // returning adds 1 to `ended`, not 2.
    if (!e.done && !e.stopped) ++state().ended;
    (done ? e.done : e.stopped) = true;
}

// Destroys the frames of finished and stopped coroutines that are not on the stack.
void Collect() {
    State& s = state();
    // An outer Run or Finish calls Collect again after lowering `walking`, so returning here only
    // postpones the work. `collecting` stops re-entry from destructors run by destroy() below.
    if (s.walking > 0 || s.collecting || s.ended == 0) return;
    s.collecting = true;
    std::vector<std::coroutine_handle<>> doomed;
    std::erase_if(s.entries, [&](const std::unique_ptr<RoutineEntry>& e) {
        // An ended entry that is still on the stack stays listed until it suspends or finishes,
        // since its frame is in use.
        if (!(e->done || e->stopped) || e->running) return false;
        doomed.push_back(e->handle);
        s.byId.erase(e->id);
        return true;
    });
    // A frame's locals may start or stop routines as they go: destroy after the list is settled.
    s.ended = 0;
    for (const auto& e : s.entries) s.ended += (e->done || e->stopped) ? 1 : 0;  // those still on the stack
    // A destructor that stops another routine raises `ended` again, after the recount above, so
    // the next Collect picks that entry up.
    for (auto h : doomed) h.destroy();
    s.collecting = false;
}

std::string WhereOf(const RoutineEntry* e) {
    if (!e || !e->hasOwner) return "task";
    if (Component* c = e->owner.TryGet()) return c->Owner().Path() + " " + c->TypeName() + " routine";
    return "routine of a destroyed component";
}

bool Ready(RoutineEntry& e, Scheduler::Phase phase) {
    const Wait& w = e.wait;
    // Run raises the tick before walking and Suspend stamps the current one. A wait begun in walk
    // 8 carries 8 and fails here (8 >= 8); in walk 9 it can pass.
    if (w.tick >= Scheduler::tick) return false;  // began during this very walk
    using Kind = Wait::Kind;
    using Phase = Scheduler::Phase;
    switch (w.kind) {
        // Comparing frames matters for a wait begun in the fixed phase: started in frame 5, it is
        // passed over by the update of frame 5 and resumes in that of frame 6.
        case Kind::Frame: return phase == Phase::Update && Scheduler::frame > w.frame;
        case Kind::EndOfFrame: return phase == Phase::EndOfFrame;
        case Kind::Fixed: return phase == Phase::Fixed;
        case Kind::GameTime: return phase == Phase::Update && Time::Reached(Time::GameClock(), w.until);
        case Kind::RealTime: return phase == Phase::Update && Time::Reached(Time::RealTime(), w.until);
        case Kind::Predicate: {
            if (phase != Phase::Update) return false;
            bool ready = false;
            // A predicate that fails under Guard ends its routine as stopped; the coroutine is not
            // resumed to see the error.
            if (!Guard([&] { return WhereOf(&e) + " wait"; }, [&] { ready = e.pred(); })) MarkEnded(e, false);
            return ready;
        }
        // Catches what Finish does not resume: waits on a stopped routine, on one already
        // collected, or on the empty id 0.
        case Kind::Entry: return phase == Phase::Update && !Scheduler::IsRunning(w.entry);
    }
    return false;
}

}  // namespace

void* RoutineEntry::operator new(std::size_t size) {
    // Blocks fit exactly one RoutineEntry, so other sizes use the global heap. The delete below
    // makes the same test, so memory returns to where it came from.
    if (size != sizeof(RoutineEntry)) return ::operator new(size);
    return pool().Take();
}

void RoutineEntry::operator delete(void* p, std::size_t size) noexcept {
    if (size != sizeof(RoutineEntry)) return ::operator delete(p);
    pool().Give(p);
}

std::uint64_t Scheduler::Start(std::coroutine_handle<> handle, RoutineEntry*& slot, Ref<Component> owner,
                               bool hasOwner) {
    RoutineEntry& e = NewEntry(handle, owner, hasOwner);
    // Must be set before the resume, because the first co_await in the body suspends through
    // promise.entry.
    slot = &e;
    // Copied because the entry may be freed before the return, for example when the coroutine
    // finishes in its first step outside a walk.
    const std::uint64_t id = e.id;
    e.running = true;
    handle.resume();
    Collect();
    return id;
}

std::uint64_t Scheduler::Adopt(std::coroutine_handle<> handle, RoutineEntry*& slot) {
    RoutineEntry& e = NewEntry(handle, {}, false);
    slot = &e;
    // The coroutine is already executing, so it is marked as on the stack and not resumed here.
    e.running = true;
    return e.id;
}

void Scheduler::SuspendUntil(RoutineEntry* entry, std::function<bool()> pred) {
    entry->pred = std::move(pred);
    Suspend(entry, Wait{Wait::Kind::Predicate});
}

void Scheduler::Watch(std::uint64_t waiter, std::uint64_t awaited) noexcept {
    auto it = state().byId.find(awaited);
    if (it != state().byId.end()) it->second->waiters.push_back(waiter);
}

void Scheduler::Finish(RoutineEntry* entry) {
    MarkEnded(*entry, true);
    entry->running = false;
    const std::uint64_t finished = entry->id;
    // Moved out so that a resumed waiter which leads to another Watch on this entry cannot alter
    // the list being looped over.
    const std::vector<std::uint64_t> waiters = std::move(entry->waiters);
    // The waiters go on now, with this frame still on the stack: no collection until they are back.
    State& s = state();
    ++s.walking;
    for (std::uint64_t id : waiters) {
        auto it = s.byId.find(id);
        if (it == s.byId.end()) continue;
        RoutineEntry& waiter = *it->second;
        if (waiter.done || waiter.stopped || waiter.running) continue;
        // An id in the list proves nothing by itself; only an entry whose present wait names this
        // one is resumed.
        if (waiter.wait.kind != Wait::Kind::Entry || waiter.wait.entry != finished) continue;
        waiter.running = true;
        // May nest: a waiter that returns here runs its own Finish, so a chain of parents can
        // unwind in one step.
        waiter.handle.resume();
    }
    --s.walking;
    // Outside a walk the frame goes at once (a task that ended inside the call that made it); destroying a
    // coroutine in its final suspension is sound, and nothing touches the frame after this.
    Collect();
}

void Scheduler::Report(RoutineEntry* entry, std::exception_ptr error) {
    // Rethrown inside Guard so that the error boundary handles it like an exception thrown
    // directly.
    Guard([&] { return WhereOf(entry); }, [&] { std::rethrow_exception(error); });
}

Ref<Component> Scheduler::OwnerOf(const RoutineEntry* entry) {
    return entry->owner;
}

void Scheduler::Run(Phase phase) {
    State& s = state();
    ++tick;
    ++s.walking;
    // Routines started during the walk are appended past `count` and get their first turn in the
    // next walk. Indices stay valid because Collect removes nothing while `walking` is above 0.
    const std::size_t count = s.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *s.entries[i];
        if (e.done || e.stopped || e.running) continue;
        if (!Ready(e, phase)) continue;
        e.running = true;
        e.handle.resume();
    }
    --s.walking;
    Collect();
}

void Scheduler::Stop(std::uint64_t id) {
    auto it = state().byId.find(id);
    if (it == state().byId.end()) return;
    // Only a mark: a routine stopping itself runs on to its next suspension, and its frame goes in
    // a later Collect.
    MarkEnded(*it->second, false);
    Collect();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : state().entries) {
        // Marking calls no outside code, so the list cannot change under this loop.
        if (e->hasOwner && e->ownerPtr == owner) MarkEnded(*e, false);
    }
    Collect();
}

bool Scheduler::IsRunning(std::uint64_t id) {
    auto it = state().byId.find(id);
    return it != state().byId.end() && !it->second->done && !it->second->stopped;
}

std::size_t Scheduler::Count() {
    std::size_t n = 0;
    for (auto& e : state().entries) n += (e->done || e->stopped) ? 0 : 1;
    return n;
}

void Scheduler::Clear() {
    State& s = state();
    for (auto& e : s.entries) MarkEnded(*e, false);
    // Called from inside a walk, this destroys nothing yet; the marked frames go when the
    // outermost walk ends.
    Collect();
}

PromiseBase::WaitAwaiter PromiseBase::await_transform(Seconds s) {
    Wait w{Wait::Kind::GameTime};
    // The deadline is fixed when the wait begins: at clock 12.5, Seconds(2) gives 14.5, whatever
    // the length of the frames between.
    w.until = Time::GameClock() + s.seconds;
    return {this, std::move(w)};
}

PromiseBase::WaitAwaiter PromiseBase::await_transform(RealSeconds s) {
    Wait w{Wait::Kind::RealTime};
    w.until = Time::RealTime() + s.seconds;
    return {this, std::move(w)};
}

PromiseBase::ChildAwaiter PromiseBase::await_transform(Routine&& child) {
    // The child runs now, as its own entry with the parent's owner; the parent stays on the stack meanwhile.
    RoutineHandle handle = StartRoutineFor(std::move(child), entry->owner, entry->hasOwner);
    // A refused start gives id 0, and ChildAwaiter then lets the parent go on without suspending,
    // as it does for a child that has already ended.
    return {this, handle.id};
}

RoutineHandle StartRoutineFor(Routine routine, Ref<Component> owner, bool hasOwner) {
    if (hasOwner) {
        Component* c = owner.TryGet();
        if (!c || !c->Owner().ActiveInHierarchy()) {
            Log::Warning("Routine not started: its object is inactive", c ? c->Owner().Path() : std::string());
            // The Routine was not released, so its destructor destroys the coroutine frame, which
            // has not run any of its body.
            return {};
        }
    }
    // From here the scheduler owns the frame, and Collect is what destroys it.
    auto handle = routine.Release();
    if (!handle) return {};
    return {Scheduler::Start(handle, handle.promise().entry, owner, hasOwner)};
}

}  // namespace platform::detail
