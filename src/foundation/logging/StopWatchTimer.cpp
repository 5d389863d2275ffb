/*
 * Keeps time as a banked duration plus, while running, the span since the start; results can be
 * read in either state.
 */
#include "foundation/logging/StopWatchTimer.h"

#include "foundation/logging/HSDebug.h"
#include "platform/core/Format.h"

namespace game {

std::chrono::steady_clock::duration StopWatchTimer::Stopwatch::Elapsed() const {
    return running ? banked + (std::chrono::steady_clock::now() - started) : banked;
}

void StopWatchTimer::StartTimer() {
    // Assigning a whole new Stopwatch also clears the banked time, so a restart counts from zero.
    timerStopWatch = Stopwatch{std::chrono::steady_clock::now(), {}, true};
}

void StopWatchTimer::StopTimer() {
    if (!timerStopWatch || !timerStopWatch->running) return;
    // Must come before `running` is cleared: Elapsed() on a stopped watch returns the old banked
    // value and would lose this run.
    timerStopWatch->banked = timerStopWatch->Elapsed();
    timerStopWatch->running = false;
}

std::string StopWatchTimer::GetResults(const std::string& message) {
    if (!timerStopWatch) return "TIMER IS NULL";
    const auto elapsed = timerStopWatch->Elapsed();
    // The cast drops the fraction: 1234.9 ms prints as 1234ms, beside 1.23s.
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
    const double seconds = std::chrono::duration<double>(elapsed).count();
    const std::string text =
        platform::Format("<color=#8EADBC>Complete [{0}] Elapsed time: <i>{1}ms ,  {2:F2}s</i></color>", message,
                         static_cast<long long>(milliseconds), seconds);
    HSDebug::Log(text);
    return text;
}

}  // namespace game
