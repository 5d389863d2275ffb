#pragma once
// The platform log: three levels, an optional context (the path of the object a line is about) and a switch that
// silences it. Lines go to standard error, to a size-capped file once one is opened, and to any listeners (the
// on-screen console, the test driver). A log line never fails anything, whatever its level.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;  // path of the object the line is about, or empty
};

namespace Log {

void Write(LogLevel level, std::string_view text, std::string_view context = {});
inline void Info(std::string_view text, std::string_view context = {}) {
    Write(LogLevel::Info, text, context);
}
inline void Warning(std::string_view text, std::string_view context = {}) {
    Write(LogLevel::Warning, text, context);
}
inline void Error(std::string_view text, std::string_view context = {}) {
    Write(LogLevel::Error, text, context);
}

/// Turns the whole log on or off; off drops lines before they reach any listener.
void SetEnabled(bool enabled);
bool Enabled();

/// Mirrors every line into a file, which starts afresh once it would pass `maxBytes` (the previous one is kept
/// beside it as `<path>.1`).
void OpenFile(const std::string& path, std::uintmax_t maxBytes = 4 * 1024 * 1024);

/// Echo to standard error (on by default; the test driver turns it off and prints only failures).
void SetEcho(bool echo);

using Listener = std::function<void(const LogLine&)>;
/// Returns an id for RemoveListener. Listeners are called in the order added.
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Log
}  // namespace platform
