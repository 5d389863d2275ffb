#pragma once
// Measures a duration on the steady clock and reports it through HSDebug. The stopwatch exists from the first
// StartTimer on; GetResults reads it without stopping it.

#include <chrono>
#include <optional>
#include <string>

namespace game {

class StopWatchTimer {
public:
    /// Starts a new stopwatch, replacing a running one.
    void StartTimer();
    /// Stops a running stopwatch; nothing otherwise.
    void StopTimer();
    /// "TIMER IS NULL" before any StartTimer (and nothing logged); otherwise the elapsed time with `message`,
    /// logged through HSDebug and returned.
    std::string GetResults(const std::string& message);

private:
    struct Stopwatch {
        std::chrono::steady_clock::time_point started;
        std::chrono::steady_clock::duration banked{};
        bool running = false;
        std::chrono::steady_clock::duration Elapsed() const;
    };
    std::optional<Stopwatch> timerStopWatch;
};

}  // namespace game
