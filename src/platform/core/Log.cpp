#include "platform/core/Log.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Every line is one line: control characters in it are written as escapes (`\n`, `\x1b`, `\u202e`), so that a
// quoted value can never forge a line, reach a terminal raw or turn the rest of its line around, and a line is cut
// at kMaxLineBytes, saying how much was left.
// The file and its rotated copy are readable by their owner only.

namespace platform::Log {
namespace {

constexpr std::size_t kMaxLineBytes = 2048;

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

// The log may quote what came from outside; only its owner may read it, whatever the umask.
void OpenPrivately(State& s, std::ios::openmode mode) {
    if (int fd = ::open(s.filePath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600); fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    s.file.open(s.filePath, std::ios::out | mode);
}

void RotateIfFull(State& s, std::size_t incoming) {
    if (!s.file.is_open() || s.written + incoming <= s.maxBytes) return;
    s.file.close();
    std::error_code ignored;
    std::filesystem::rename(s.filePath, s.filePath + ".1", ignored);
    ::chmod((s.filePath + ".1").c_str(), 0600);
    OpenPrivately(s, std::ios::trunc);
    s.written = 0;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The code point of a two- or three-byte UTF-8 sequence at `at` that a terminal or viewer acts on instead of showing:
// a C1 control, or a mark that reorders text (embeddings, overrides, isolates, the directional marks). Zero if none.
char32_t InvisibleControlAt(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = [&](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    if (byte(at) == 0xC2 && byte(at + 1) >= 0x80 && byte(at + 1) <= 0x9F) {
        length = 2;
        return byte(at + 1);
    }
    if (byte(at) == 0xD8 && byte(at + 1) == 0x9C) {
        length = 2;
        return 0x061C;
    }
    if (byte(at) != 0xE2 || !IsContinuationByte(static_cast<char>(byte(at + 1))) ||
        !IsContinuationByte(static_cast<char>(byte(at + 2))))
        return 0;
    const char32_t point = 0x2000 | (char32_t(byte(at + 1) & 0x3F) << 6) | char32_t(byte(at + 2) & 0x3F);
    const bool reorders = point == 0x200E || point == 0x200F || (point >= 0x202A && point <= 0x202E) ||
                          (point >= 0x2066 && point <= 0x2069);
    if (!reorders) return 0;
    length = 3;
    return point;
}

// `text` as one log line: control characters escaped, cut at kMaxLineBytes on a character boundary.
std::string OneLine(std::string_view text) {
    std::string out;
    std::size_t end = text.size();
    if (end > kMaxLineBytes) {
        end = kMaxLineBytes;
        while (end > 0 && IsContinuationByte(text[end])) --end;
    }
    out.reserve(end + 32);
    static const char* hex = "0123456789abcdef";
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (std::size_t length = 0; char32_t point = InvisibleControlAt(text.substr(0, end), i, length)) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out += hex[(point >> shift) & 15];
            i += length - 1;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (end < text.size()) out += " [... " + std::to_string(text.size() - end) + " more bytes]";
    return out;
}

}  // namespace

void Write(LogLevel level, std::string_view text, std::string_view context) {
    State& s = state();
    if (!s.enabled) return;
    const std::string safeText = OneLine(text);
    const std::string safeContext = OneLine(context);
    std::string formatted = std::string("[") + LevelName(level) + "] " + safeText;
    if (!context.empty()) formatted += " (" + safeContext + ")";
    if (s.echo) std::fprintf(stderr, "%s\n", formatted.c_str());
    if (s.file.is_open()) {
        RotateIfFull(s, formatted.size() + 1);
        s.file << formatted << '\n';
        s.file.flush();
        s.written += formatted.size() + 1;
    }
    if (s.listeners.empty()) return;
    LogLine line{level, safeText, safeContext};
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
    OpenPrivately(s, std::ios::app);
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
