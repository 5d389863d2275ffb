#pragma once
// The game's own log front end. Every line is stamped with the local time of day and with the class and operation
// that logged it, and goes straight to the platform log at its level:
//     "09:41:05.0271 |  DevelopmentManager.UpdateSettings - Updated Profile"
// There is no filter and no buffer; each call writes one line at once. The caller is named from the source
// location of the call, so nothing walks the stack. `Logging` is a second front end that discards everything.

#include <concepts>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace game {

namespace detail {

/// The text of any message: texts as they are, numbers as Format prints them, records by their ToString().
template <class M>
std::string MessageText(const M& message) {
    if constexpr (std::is_same_v<M, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_convertible_v<const M&, const char*>) {
        const char* text = message;
        return text ? std::string(text) : std::string();
    } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
        return std::string(std::string_view(message));
    } else if constexpr (requires { message.ToString(); }) {
        return message.ToString();
    } else if constexpr (requires { platform::FormatArg(message); }) {
        return platform::FormatArg(message).ToString();
    } else {
        static_assert(sizeof(M) == 0, "HSDebug takes texts, numbers, dates and records with ToString()");
    }
}

}  // namespace detail

class HSDebug {
public:
    using Where = std::source_location;

    template <class M>
    static void Log(const M& message, Where where = Where::current()) {
        Write(platform::LogLevel::Info, CompileLog(message, where), nullptr);
    }
    template <class M>
    static void Log(const M& message, const platform::Object& context, Where where = Where::current()) {
        Write(platform::LogLevel::Info, CompileLog(message, where), &context);
    }
    template <class M>
    static void LogWarning(const M& message, Where where = Where::current()) {
        Write(platform::LogLevel::Warning, CompileLog(message, where), nullptr);
    }
    template <class M>
    static void LogWarning(const M& message, const platform::Object& context, Where where = Where::current()) {
        Write(platform::LogLevel::Warning, CompileLog(message, where), &context);
    }
    template <class M>
    static void LogError(const M& message, Where where = Where::current()) {
        Write(platform::LogLevel::Error, CompileLog(message, where), nullptr);
    }
    template <class M>
    static void LogError(const M& message, const platform::Object& context, Where where = Where::current()) {
        Write(platform::LogLevel::Error, CompileLog(message, where), &context);
    }

    /// The whole line for `message` as logged from `where`, without writing it. Braces in the message mean nothing.
    template <class M>
    static std::string CompileLog(const M& message, Where where = Where::current()) {
        return PrefixTimestamp(PrefixCodeSource(detail::MessageText(message), where));
    }

    /// " Class.Operation - text", naming the operation at `where`; the text unchanged when none can be named.
    static std::string PrefixCodeSource(std::string_view text, Where where = Where::current());
    /// "HH:mm:ss.ffff | text", the local time of day with its fraction truncated to four places.
    static std::string PrefixTimestamp(std::string_view text);

    /// The class and operation a compiler's function signature names, as "Class.Operation" with the game's own
    /// namespace left out; empty when the signature names none.
    static std::string SourceName(std::string_view signature);

private:
    static void Write(platform::LogLevel level, const std::string& line, const platform::Object* context);
};

/// A front end whose messages go nowhere: code that logs through it is silent.
class Logging {
public:
    template <class M>
    static void Log(const M& message) {
        (void)message;
    }
};

}  // namespace game
