/*
 * Appends analytics calls to a file as JSON lines and passes each on to the listeners. All
 * functions share one process-wide State: Open sets the path and descriptor, Record rotates if
 * needed, writes and then notifies, and Close drops only the descriptor, keeping path and
 * listeners. State has no lock, so calls must come from one thread at a time.
 */
#include "platform/services/AnalyticsLog.h"

#include <charconv>
#include <cmath>
#include <map>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Log.h"

namespace platform::services::AnalyticsLog {
namespace {

struct State {
    std::string path;
    std::uintmax_t maxBytes = 0;
    int fd = -1;
    // Limits error logging to one message per Open, shared by open and write failures.
    bool complained = false;
    std::map<int, std::function<void(const AnalyticsLine&)>> listeners;
    int nextId = 1;
};

State& state() {
    static State s;
    return s;
}

// The file lies in the data folder, which only its owner may read; a file left by an earlier version with a wider
// mode is narrowed, so that neither it nor its rotated copy can be read by others.
void OpenFd(State& s) {
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (s.fd >= 0) ::fchmod(s.fd, 0600);
    if (s.fd < 0 && !s.complained) {
        s.complained = true;
        Log::Error("Analytics cannot be recorded in " + s.path + ": the data folder is unwritable.");
    }
}

}  // namespace

void Open(const std::string& path, std::uintmax_t maxBytes) {
    Close();
    State& s = state();
    s.path = path;
    s.maxBytes = maxBytes;
    s.complained = false;
    OpenFd(s);
}

void Close() {
    State& s = state();
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
}

std::string ToJson(const AnalyticsLine& line) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& p : line.parameters) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, double>) {
                    // JSON has no NaN or infinity, so those become null.
                    parameters[p.name] = std::isfinite(v) ? nlohmann::ordered_json(v) : nlohmann::ordered_json(nullptr);
                } else {
                    parameters[p.name] = v;
                }
            },
            p.value);
    }
    nlohmann::ordered_json out;
    out["service"] = line.service;
    out["name"] = line.name;
    out["parameters"] = std::move(parameters);
    // Indent -1 keeps the record on one line, and `replace` substitutes invalid UTF-8 where the
    // default handler would throw.
    return out.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Record(const AnalyticsLine& line) {
    State& s = state();
    if (!s.path.empty()) {
        std::string text = ToJson(line) + "\n";
        struct stat st {};
        // Rotates before the write that would pass the cap: with a cap of 100 bytes and 90 in the
        // file, a 10-byte line (newline included) still fits and an 11-byte one starts a new file.
        // The rename replaces an older `.1`.
        if (s.fd >= 0 && ::fstat(s.fd, &st) == 0 &&
            static_cast<std::uintmax_t>(st.st_size) + text.size() > s.maxBytes) {
            ::close(s.fd);
            ::rename(s.path.c_str(), (s.path + ".1").c_str());
            OpenFd(s);
        }
        if (s.fd >= 0 && ::write(s.fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) &&
            !s.complained) {
            s.complained = true;
            Log::Error("Analytics could not be written to " + s.path + ": the data folder may be full.");
        }
    }
    // Iterates over a copy, so a listener may add or remove listeners while it runs; one removed
    // during the pass still gets this line.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(line);
}

int AddListener(std::function<void(const AnalyticsLine&)> listener) {
    State& s = state();
    s.listeners.emplace(s.nextId, std::move(listener));
    return s.nextId++;
}

void RemoveListener(int id) {
    state().listeners.erase(id);
}

}  // namespace platform::services::AnalyticsLog
