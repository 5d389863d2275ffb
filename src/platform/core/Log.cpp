#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

namespace platform::Log {
namespace {

struct State {
    bool enabled = true;
    bool echo = true;
    std::ofstream file;
    std::string filePath;
    std::uintmax_t maxBytes = 0;
    std::uintmax_t written = 0;
    std::map<int, Listener> listeners;
    int nextListener = 1;
};

State& state() {
    static State instance;
    return instance;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void RotateIfFull(State& s, std::size_t incoming) {
    if (!s.file.is_open() || s.written + incoming <= s.maxBytes) return;
    s.file.close();
    std::error_code ignored;
    std::filesystem::rename(s.filePath, s.filePath + ".1", ignored);
    s.file.open(s.filePath, std::ios::out | std::ios::trunc);
    s.written = 0;
}

}  // namespace

void Write(LogLevel level, std::string_view text, std::string_view context) {
    State& s = state();
    if (!s.enabled) return;
    std::string formatted = std::string("[") + LevelName(level) + "] " + std::string(text);
    if (!context.empty()) formatted += " (" + std::string(context) + ")";
    if (s.echo) std::fprintf(stderr, "%s\n", formatted.c_str());
    if (s.file.is_open()) {
        RotateIfFull(s, formatted.size() + 1);
        s.file << formatted << '\n';
        s.file.flush();
        s.written += formatted.size() + 1;
    }
    if (s.listeners.empty()) return;
    LogLine line{level, std::string(text), std::string(context)};
    // A listener may add or remove listeners; walk a copy of the ids.
    std::vector<int> ids;
    for (auto& [id, _] : s.listeners) ids.push_back(id);
    for (int id : ids) {
        auto it = s.listeners.find(id);
        if (it != s.listeners.end()) it->second(line);
    }
}

void SetEnabled(bool enabled) {
    state().enabled = enabled;
}
bool Enabled() {
    return state().enabled;
}
void SetEcho(bool echo) {
    state().echo = echo;
}

void OpenFile(const std::string& path, std::uintmax_t maxBytes) {
    State& s = state();
    s.file.close();
    s.filePath = path;
    s.maxBytes = maxBytes;
    std::error_code ec;
    s.written = std::filesystem::exists(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (ec) s.written = 0;
    s.file.open(path, std::ios::out | std::ios::app);
}

int AddListener(Listener listener) {
    State& s = state();
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void RemoveListener(int id) {
    state().listeners.erase(id);
}

}  // namespace platform::Log
