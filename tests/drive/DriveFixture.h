#pragma once
// What the driver's C++ tests share: the fixed morning their games start on, and a report's lines as one text.

#include <cstdint>
#include <string>
#include <vector>

namespace drive::test {

/// 2031-03-07 09:00:00, in ticks: the driver's own default clock.
inline constexpr std::int64_t kMorning = 640'662'372'000'000'000;

/// The lines, each ended by a new line, as a failure message shows them.
inline std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

}  // namespace drive::test
