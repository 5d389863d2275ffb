/*
 * Makes, combines, prints and parses spans held as a signed 64-bit tick count. The factories that
 * take a double and the scaling operators share one rounding and range check, while addition,
 * subtraction and negation stay in integers and test for overflow before a result is made.
 * ToString splits the ticks into days, hours and smaller parts, and TryParse reads that default
 * text back, reporting bad text by its return value where the arithmetic throws.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>
#include <stdexcept>

#include "platform/core/PatternText.h"

namespace platform {
namespace {

void Check(bool overflow, const char* what) {
    // The overflow builtins return true when the exact result does not fit and still store a
    // wrapped one, so this must throw before the caller uses it.
    if (overflow) throw std::out_of_range(std::string("TimeSpan ") + what + ": result out of range");
}

TimeSpan FromDouble(double value, std::int64_t scale, const char* what) {
    // Halves go away from zero: 5 ticks times 0.5 is 2.5 and becomes 3. The range test below asks
    // for "inside" and negates it, so that NaN, which fails both comparisons, is refused before
    // the cast.
    double ticks = std::round(value * static_cast<double>(scale));
    // 2^63 as a double; anything at or past it does not fit.
    if (!(ticks > -9.2233720368547758e18 && ticks < 9.2233720368547758e18))
        throw std::out_of_range(std::string("TimeSpan.") + what + ": value out of range");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// Pads with zeros on the left and never cuts: 5 at width 2 gives 05, while 123 stays 123.
void AppendDigits(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

}  // namespace

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // Each part is at most 2^31, so the products fit; only the sum can overflow.
    std::int64_t parts[] = {days * TicksPerDay, hours * TicksPerHour, minutes * TicksPerMinute,
                            seconds * TicksPerSecond, milliseconds * TicksPerMillisecond};
    std::int64_t sum = 0;
    for (std::int64_t part : parts) Check(__builtin_add_overflow(sum, part, &sum), "constructor");
    ticks_ = sum;
}

TimeSpan TimeSpan::FromMilliseconds(double value) {
    return FromDouble(value, TicksPerMillisecond, "FromMilliseconds");
}
TimeSpan TimeSpan::FromSeconds(double value) {
    return FromDouble(value, TicksPerSecond, "FromSeconds");
}
TimeSpan TimeSpan::FromMinutes(double value) {
    return FromDouble(value, TicksPerMinute, "FromMinutes");
}
TimeSpan TimeSpan::FromHours(double value) {
    return FromDouble(value, TicksPerHour, "FromHours");
}
TimeSpan TimeSpan::FromDays(double value) {
    return FromDouble(value, TicksPerDay, "FromDays");
}

TimeSpan TimeSpan::Duration() const {
    return ticks_ < 0 ? -*this : *this;
}

TimeSpan TimeSpan::operator-() const {
    // The lowest value has no positive counterpart in 64 bits. Duration() negates through here, so
    // it throws for MinValue too.
    if (ticks_ == INT64_MIN) throw std::out_of_range("TimeSpan negation: result out of range");
    return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t r = 0;
    Check(__builtin_add_overflow(ticks_, other.ticks_, &r), "addition");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t r = 0;
    Check(__builtin_sub_overflow(ticks_, other.ticks_, &r), "subtraction");
    return TimeSpan(r);
}

TimeSpan TimeSpan::operator*(double factor) const {
    // The product is already in ticks, hence the scale of 1. A double holds every whole number
    // only up to 2^53 ticks, about 28.5 years, so longer spans can shift by some ticks.
    return FromDouble(static_cast<double>(ticks_) * factor, 1, "multiply");
}

TimeSpan TimeSpan::operator/(double divisor) const {
    // A zero divisor gives an infinity or NaN, which FromDouble refuses.
    return FromDouble(static_cast<double>(ticks_) / divisor, 1, "divide");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    // Work on the magnitude in unsigned form so that MinValue prints too.
    bool negative = ticks_ < 0;
    std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    // Days keep the whole quotient while the smaller parts wrap: 93,784.5 seconds prints as
    // 1.02:03:04.5000000.
    auto days = static_cast<std::int64_t>(magnitude / TicksPerDay);
    auto hours = static_cast<std::int64_t>(magnitude / TicksPerHour % 24);
    auto minutes = static_cast<std::int64_t>(magnitude / TicksPerMinute % 60);
    auto seconds = static_cast<std::int64_t>(magnitude / TicksPerSecond % 60);
    auto fraction = static_cast<std::int64_t>(magnitude % TicksPerSecond);
    if (pattern.empty()) {
        std::string out;
        if (negative) out += '-';
        if (days != 0) out += std::to_string(days) + '.';
        AppendDigits(out, hours, 2);
        out += ':';
        AppendDigits(out, minutes, 2);
        out += ':';
        AppendDigits(out, seconds, 2);
        if (fraction != 0) {
            out += '.';
            AppendDigits(out, fraction, 7);
        }
        return out;
    }
    // A custom pattern sees only the magnitude; the minus sign belongs to the default form above.
    return detail::WritePattern(pattern, [&](char c, std::size_t run, std::string& out) {
        switch (c) {
            case 'd': AppendDigits(out, days, static_cast<int>(run)); break;
            case 'h': AppendDigits(out, hours, run >= 2 ? 2 : 1); break;
            case 'm': AppendDigits(out, minutes, run >= 2 ? 2 : 1); break;
            case 's': AppendDigits(out, seconds, run >= 2 ? 2 : 1); break;
            case 'f':
            case 'F': {
                std::string digits;
                AppendDigits(digits, fraction, 7);
                // There are seven digits here, so this cuts and never rounds: 1,299,999 ticks
                // under ff gives 12.
                digits.resize(run > 7 ? 7 : run);
                if (c == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                out += digits;
                break;
            }
            default: return false;
        }
        return true;
    });
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    std::size_t i = 0;
    // Reads at most maxDigits digits at the shared cursor i and fails on none. Surplus digits stay
    // unread, so the separator or end-of-text check that follows rejects them.
    auto number = [&](std::int64_t& value, int maxDigits) {
        std::size_t start = i;
        value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && static_cast<int>(i - start) < maxDigits)
            value = value * 10 + (text[i++] - '0');
        return i > start;
    };
    bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, fraction = 0;
    std::int64_t first = 0;
    // Whether this number is days or hours shows only at the next character: a dot makes it days.
    if (!number(first, 8)) return false;
    if (i < text.size() && text[i] == '.') {
        days = first;
        ++i;
        if (!number(hours, 2)) return false;
    } else {
        hours = first;
    }
    if (i >= text.size() || text[i] != ':') return false;
    ++i;
    if (!number(minutes, 2)) return false;
    if (i < text.size() && text[i] == ':') {
        ++i;
        if (!number(seconds, 2)) return false;
        if (i < text.size() && text[i] == '.') {
            ++i;
            std::size_t start = i;
            if (!number(fraction, 7)) return false;
            // Scales the digits to ticks by their place: .5 becomes 5,000,000 and .05 becomes
            // 500,000.
            for (std::size_t n = i - start; n < 7; ++n) fraction *= 10;
        }
    }
    if (i != text.size() || hours > 23 || minutes > 59 || seconds > 59 || days > 10'675'199) return false;
    std::int64_t ticks =
        days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond + fraction;
    out = TimeSpan(negative ? -ticks : ticks);
    return true;
}

}  // namespace platform
