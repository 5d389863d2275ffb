#pragma once
// The on-screen development console: log entries shown on a panel over the game while the development profile
// enables screen logging. The first call with screen logging on builds the panel from the built-in template
// "Console/UIConsole" under an object named "ScreenConsole"; every call then appends a coloured, time-stamped entry.
// With screen logging off, every call returns at once and nothing is made. The console is an ordinary scene object:
// loading another scene destroys it, and the next call builds a new one. It is separate from HSDebug: callers that
// want both call both.

#include <string>

#include "foundation/console/IScreenLogger.h"
#include "foundation/console/ScreenConsoleSettings.h"
#include "foundation/logging/HSDebug.h"

namespace game {

class ScreenConsole {
public:
    static constexpr const char* kTemplatePath = "Console/UIConsole";

    /// The panel, or none.
    static inline platform::Ref<IScreenLogger> screenConsoleUI;
    /// The object that holds the panel, or none.
    static inline platform::Ref<platform::Object> screenConsole;
    /// The panel is ready.
    static inline bool hasInit = false;
    /// The settings in force; both flags false until the development profile hands its own over.
    static inline ScreenConsoleSettings screenConsoleSettings;

    template <class M>
    static void Log(const M& message, platform::Ref<platform::Object> context = {}) {
        Write(detail::MessageText(message), LogType::Log, context);
    }
    template <class M>
    static void LogWarning(const M& message, platform::Ref<platform::Object> context = {}) {
        Write(detail::MessageText(message), LogType::Warning, context);
    }
    template <class M>
    static void LogError(const M& message, platform::Ref<platform::Object> context = {}) {
        Write(detail::MessageText(message), LogType::Error, context);
    }

    /// Builds the panel when screen logging is on and it is not built yet.
    static void InitConsole();
    /// Forgets the panel and destroys the console object.
    static void Dispose();
    static void UpdateSettings(const ScreenConsoleSettings& settings) { screenConsoleSettings = settings; }
    /// Shows or hides the console object, when there is one.
    static void ScreenConsoleVisibility(bool visible);

private:
    static void Write(const std::string& message, LogType logType, platform::Ref<platform::Object> context);
};

}  // namespace game
