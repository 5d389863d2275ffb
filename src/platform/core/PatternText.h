#pragma once
// The walk shared by the date and time-span patterns: a run of one letter is a field that the caller writes, "\x"
// and quoted texts ('…' or "…") are copied without their marks, and anything else is copied as it is.

#include <string>
#include <string_view>

namespace platform::detail {

/// Calls `field(letter, runLength, out)` for each run of one letter; it returns false for a letter that names no
/// field, which is then copied.
template <class Field>
std::string WritePattern(std::string_view pattern, Field&& field) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char ch = pattern[i];
        if (ch == '\\') {
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
            continue;
        }
        if (ch == '\'' || ch == '"') {
            std::size_t end = pattern.find(ch, i + 1);
            if (end == std::string_view::npos) end = pattern.size();
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == ch) ++run;
        if (!field(ch, run, out)) out.append(run, ch);
        i += run;
    }
    return out;
}

}  // namespace platform::detail
