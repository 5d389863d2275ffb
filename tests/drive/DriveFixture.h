#pragma once
// What the driver's C++ tests share: the fixed morning their games start on, a report's lines as one text, a
// play script's stored profile handed to a host, and drivers run side by side.

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "GameHost.h"

namespace drive::test {

/// 2031-03-07 09:00:00, in ticks: the driver's own default clock.
inline constexpr std::int64_t kMorning = 640'662'372'000'000'000;

/// The lines, each ended by a new line, as a failure message shows them.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

/// Stores in `host` the profile that a play script's include file holds (its `store` lines), as the script's
/// `include` does before its start.
inline void StoreIncluded(GameHost& host, const std::string& include) {
    std::ifstream file(std::filesystem::path(BRINDLECOVE_PLAY_DIR) / include);
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("store ", 0) != 0) continue;
        const auto space = line.find(' ', 6);
        host.Store(line.substr(6, space - 6), line.substr(space + 1));
    }
}

/// What one driver printed, and whether its script passed.
struct Drove {
    bool passed = false;
    std::string report;
};

/// Runs every shell command at once (each a driver of its own, its errors joined to its output) and waits for all.
inline std::vector<Drove> DriveAll(const std::vector<std::string>& commands) {
    std::vector<FILE*> pipes;
    for (const std::string& command : commands) pipes.push_back(::popen((command + " 2>&1").c_str(), "r"));
    std::vector<Drove> runs;
    for (FILE* pipe : pipes) {
        Drove& run = runs.emplace_back();
        if (!pipe) continue;
        std::array<char, 4096> buffer{};
        while (std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe))
            run.report.append(buffer.data(), got);
        const int status = ::pclose(pipe);
        run.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return runs;
}

}  // namespace drive::test
