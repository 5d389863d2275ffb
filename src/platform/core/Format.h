#pragma once
// Run-time text formatting with numbered placeholders, the one formatter the game's texts and terms go through.
//
// Format("{0} of {1:0.##}", a, b) replaces `{index[,width][:pattern]}` with argument `index`, padded to `width`
// (negative pads on the right). "{{" and "}}" stand for braces. Spare arguments are ignored; a placeholder whose
// argument is missing, or a brace that starts no valid placeholder, is copied as it is ("{2}" stays "{2}"), so
// a term with a wrong count shows where it went wrong and nothing fails.
//
// Number patterns, for ints and decimals alike:
//   F2 fixed decimals; N0 with "," groups; D3 at least three digits; P1 percent ("15.3%"); G or none: plain text
//   (see ToText); custom: 0 digit, # optional digit, . point, , groups, % times 100, 'literal' or \x,
//   ";" between positive;negative;zero sections. "#" prints nothing for 0 and "#.0" prints ".0".
// Decimals round half to even on their exact binary value (0.125 with F2 gives "0.12"); a result that rounds to
// zero has no minus sign.
// DateTime arguments take DateTime patterns (see DateTime.h) and the single letters d D t T g G s u o;
// TimeSpan arguments take TimeSpan patterns and "c"; truth values print "True" / "False".

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace platform {

/// One argument of Format, borrowing any text it is given for the length of the call.
class FormatArg {
public:
    FormatArg(int value) : value_(std::int64_t{value}) {}
    FormatArg(long value) : value_(std::int64_t{value}) {}
    FormatArg(long long value) : value_(static_cast<std::int64_t>(value)) {}
    FormatArg(unsigned value) : value_(std::int64_t{value}) {}
    FormatArg(float value) : value_(value) {}
    FormatArg(double value) : value_(value) {}
    FormatArg(bool value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string_view(value ? value : "")) {}
    FormatArg(std::string_view value) : value_(value) {}
    FormatArg(const std::string& value) : value_(std::string_view(value)) {}
    FormatArg(DateTime value) : value_(value) {}
    FormatArg(TimeSpan value) : value_(value) {}

    /// The argument as text under one pattern (what a placeholder with that pattern prints).
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, bool, std::string_view, DateTime, TimeSpan> value_;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatArgs(pattern, {});
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(pattern, list);
    }
}

/// A number under one of the number patterns above.
std::string FormatNumber(double value, std::string_view pattern);
std::string FormatNumber(std::int64_t value, std::string_view pattern);

/// Replaces every run of ASCII digits with `replacement` ("Wave 12 of 30" -> "Wave # of #").
std::string ReplaceDigitRuns(std::string_view text, std::string_view replacement);

/// The device's date-and-time text, "MM/dd/yyyy HH:mm:ss", which ParseDeviceDateTime reads back to the second.
std::string DeviceDateTimeText(DateTime value);
std::optional<DateTime> ParseDeviceDateTime(std::string_view text, DateKind kind = DateKind::Local);

}  // namespace platform
