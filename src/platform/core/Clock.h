#pragma once
// The local wall clock that the whole game reads, and a stopwatch on the real monotonic clock. The clock runs
// with the machine until it is set; once set it stays frozen at that time and moves only when told to (the test
// driver sets it and advances it with the frames). Its offset from UTC defaults to the machine's own offset at
// start and can be fixed (the driver fixes it to zero). Not thread-safe: the game reads it on the main thread.

#include <chrono>
#include <cstdint>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace platform {

namespace Clock {

/// Freezes the clock at a local time (the kind of `local` is ignored).
void Set(DateTime local);
/// Moves a set clock; on a running clock it shifts the reading by `span` from now on. Throws std::out_of_range
/// if the time would leave the calendar.
void Advance(TimeSpan span);
/// Runs with the machine again, forgetting any setting and shift.
void UseSystem();
bool IsSet();
/// Local time minus UTC.
void SetUtcOffset(TimeSpan offset);
TimeSpan UtcOffset();
/// The local time now, of kind Local.
DateTime Now();

}  // namespace Clock

/// Measures real time on the monotonic clock, whatever the wall clock says. Starts stopped.
class Stopwatch {
public:
    void Start();    // no effect while running
    void Stop();     // keeps the time so far
    void Reset();    // stops and clears
    void Restart();  // clears and starts
    bool IsRunning() const { return running_; }
    TimeSpan Elapsed() const;
    std::int64_t ElapsedMilliseconds() const { return Elapsed().Ticks() / TimeSpan::TicksPerMillisecond; }

private:
    using Steady = std::chrono::steady_clock;
    bool running_ = false;
    Steady::time_point started_{};
    Steady::duration kept_{};
};

}  // namespace platform
