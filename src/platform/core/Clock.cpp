/*
 * Keeps one clock state with two modes: a frozen local time, or the machine's UTC time plus an
 * offset and a shift. Now picks between them, and DateTime's conversions use the same offset. The
 * stopwatch adds up finished runs and the one in progress, independently of that state.
 */
#include "platform/core/Clock.h"

#include <ctime>
#include <optional>

namespace platform {
namespace {

TimeSpan MachineOffset() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

struct ClockState {
    std::optional<DateTime> set;  // frozen local time
    TimeSpan shift;               // added to the machine's time while running
    // Read once, when the state is first used; a later daylight-saving change on the machine does
    // not alter it.
    TimeSpan offset = MachineOffset();
};

ClockState& state() {
    static ClockState instance;
    return instance;
}

DateTime MachineUtc() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds, hence ten million to the second.
    auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(DateTime::UnixEpochTicks + ticks.count(), DateKind::Utc);
}

}  // namespace

namespace Clock {

void Set(DateTime local) {
    state().set = local.WithKind(DateKind::Local);
}

void Advance(TimeSpan span) {
    ClockState& s = state();
    if (s.set)
        s.set = s.set->Add(span);
    else
        s.shift = s.shift + span;
}

void UseSystem() {
    state().set.reset();
    state().shift = TimeSpan::Zero();
}

bool IsSet() {
    return state().set.has_value();
}
void SetUtcOffset(TimeSpan offset) {
    state().offset = offset;
}
TimeSpan UtcOffset() {
    return state().offset;
}

DateTime Now() {
    ClockState& s = state();
    // A frozen time is already local, so a changed offset moves its UTC equivalent and not this
    // reading.
    if (s.set) return *s.set;
    return MachineUtc().Add(s.offset + s.shift).WithKind(DateKind::Local);
}

}  // namespace Clock

void Stopwatch::Start() {
    // Stamping started_ again here would lose the time since the run began.
    if (running_) return;
    running_ = true;
    started_ = Steady::now();
}

void Stopwatch::Stop() {
    if (!running_) return;
    kept_ += Steady::now() - started_;
    running_ = false;
}

void Stopwatch::Reset() {
    running_ = false;
    kept_ = {};
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

TimeSpan Stopwatch::Elapsed() const {
    Steady::duration total = kept_ + (running_ ? Steady::now() - started_ : Steady::duration{});
    return TimeSpan(
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(total).count());
}

}  // namespace platform
