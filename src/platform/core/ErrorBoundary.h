#pragma once
// The error boundary. An exception ends only the hook, routine, task or service callback it came from: the engine
// logs it with the place it happened, counts it and goes on. Tests and play scripts fail on any caught error they
// did not allow.

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

namespace Errors {

/// Logs and counts one caught exception. `where` names the object path and the hook or callback.
void Report(std::string_view where, std::string_view what);
int Count();
/// Every caught error since start (or the last Reset), as "what (where)".
const std::vector<std::string>& Texts();
void Reset();

}  // namespace Errors

/// Runs `fn`; an exception it throws is reported and swallowed. Returns whether `fn` finished normally.
/// `where` is a text, or a callable that makes one, called only when something was caught.
template <class W, class F>
bool Guard(W&& where, F&& fn) {
    auto place = [&]() -> std::string {
        if constexpr (std::is_invocable_v<W>) {
            return where();
        } else {
            return std::string(where);
        }
    };
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Errors::Report(place(), e.what());
    } catch (...) {
        Errors::Report(place(), "unknown exception");
    }
    return false;
}

}  // namespace platform
