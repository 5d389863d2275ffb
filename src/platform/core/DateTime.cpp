/*
 * Implements calendar time as a single count of 100-nanosecond ticks since 0001-01-01 plus a kind,
 * and derives year, month and day from it on demand. Dates pass through DaysFromCivil and
 * CivilFromDays, which are inverses. Arithmetic goes through checked helpers that throw
 * std::out_of_range, while parsing answers bad text with an empty optional. ToString and
 * ParseExact share one set of pattern letters, and the ISO functions are fixed patterns over them.
 * The current time and the conversions between local and UTC come from Clock, so they follow its
 * setting and offset.
 */
#include "platform/core/DateTime.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/PatternText.h"

namespace platform {
namespace {

// Days from 0001-01-01 to 1970-01-01. The 719468 used below counts from 0000-03-01 instead, where
// the era arithmetic starts, 306 days earlier.
constexpr std::int64_t DaysTo1970 = 719'162;
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Days since 0001-01-01 of a valid date, and back (proleptic Gregorian, eras of 400 years).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // The year is made to start in March, so that a leap day comes last and shifts no other month.
    // For 1970-01-01, y is 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
    // 719468 is 0, which leaves 719162.
    std::int64_t y = year - (month <= 2 ? 1 : 0);
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    // With March as month 0, (153 * m + 2) / 5 gives the days before each month: 0, 31, 61, 92 and
    // so on.
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468 + DaysTo1970;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - DaysTo1970 + 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // The corrections take out leap days so that plain 365-day years remain. Day 1460, the 29
    // February that ends the first four years, becomes 1459 and stays in year 3; uncorrected it
    // would open year 4.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula: doy 306 gives mp 10, day 1 and month 1. The year then goes up by
    // one, because January and February belong to the March year before.
    std::int64_t mp = (5 * doy + 2) / 153;
    int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, day};
}

[[noreturn]] void OutOfRange(const char* what) {
    throw std::out_of_range(std::string("DateTime.") + what + ": result outside the calendar");
}

std::int64_t CheckedTicks(std::int64_t ticks, const char* what) {
    if (ticks < 0 || ticks > DateTime::MaxTicks) OutOfRange(what);
    return ticks;
}

// Two checks are needed: the builtin catches a sum that wraps round in 64 bits, CheckedTicks one
// that fits but lies outside the calendar.
std::int64_t AddChecked(std::int64_t ticks, std::int64_t delta, const char* what) {
    std::int64_t r = 0;
    if (__builtin_add_overflow(ticks, delta, &r)) OutOfRange(what);
    return CheckedTicks(r, what);
}

std::int64_t DoubleTicks(double value, std::int64_t scale, const char* what) {
    double ticks = std::round(value * static_cast<double>(scale));
    // Written as a negated test so that NaN fails too. The cast below is undefined for values an
    // int64 cannot hold; 4e18 is under that limit yet above the calendar's length of about 3.16e18
    // ticks.
    if (!(ticks > -4e18 && ticks < 4e18)) OutOfRange(what);
    return static_cast<std::int64_t>(ticks);
}

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        throw std::out_of_range("DateTime: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                                std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                                std::to_string(second) + "." + std::to_string(millisecond) + " is not a real time");
    return DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

// Pads on the left and never cuts: 7 at width 2 gives 07, 2024 stays 2024. Callers pass zero or
// more, since a minus sign would land behind the zeros.
void AppendNumber(std::string& out, std::int64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

std::size_t RunLength(std::string_view pattern, std::size_t i) {
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == pattern[i]) ++run;
    return run;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

}  // namespace

// The range is checked before the object exists, so arithmetic that ends here cannot yield a date
// outside the calendar.
DateTime::DateTime(std::int64_t ticks, DateKind kind) : ticks_(CheckedTicks(ticks, "constructor")), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateKind kind)
    : ticks_(TicksOf(year, month, day, 0, 0, 0, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind)
    : ticks_(TicksOf(year, month, day, hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateKind kind)
    : ticks_(TicksOf(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

DateTime DateTime::Now() {
    return Clock::Now();
}
// Derived from the game clock and not the machine, so it stands still while Clock is frozen.
DateTime DateTime::UtcNow() {
    return Clock::Now().ToUniversalTime();
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("DateTime.DaysInMonth: no month " + std::to_string(month));
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

int DateTime::Year() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return CivilFromDays(ticks_ / TimeSpan::TicksPerDay).day;
}

// Day 719162, 1970-01-01, gives 719163 % 7 = 4, which is Thursday in DayNames.
platform::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

// Counts from 1 for 1 January: 1 March 2024 is 31 + 29 + 1 = 61.
int DateTime::DayOfYear() const {
    std::int64_t days = ticks_ / TimeSpan::TicksPerDay;
    return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(AddChecked(ticks_, span.Ticks(), "Add"), kind_);
}
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(AddChecked(ticks_, ticks, "AddTicks"), kind_);
}

DateTime DateTime::operator-(TimeSpan span) const {
    // Subtracts directly instead of adding the negated span, because the smallest 64-bit value has
    // no negation.
    std::int64_t r = 0;
    if (__builtin_sub_overflow(ticks_, span.Ticks(), &r)) OutOfRange("Subtract");
    return DateTime(CheckedTicks(r, "Subtract"), kind_);
}

// #Name puts the method's own name into the error text. Fractions round to a whole tick:
// AddDays(1.5) adds 1,296,000,000,000 ticks.
#define PLATFORM_DATE_ADD(Name, Scale)                                                       \
    DateTime DateTime::Name(double value) const {                                            \
        return DateTime(AddChecked(ticks_, DoubleTicks(value, Scale, #Name), #Name), kind_); \
    }
PLATFORM_DATE_ADD(AddSeconds, TimeSpan::TicksPerSecond)
PLATFORM_DATE_ADD(AddHours, TimeSpan::TicksPerHour)
PLATFORM_DATE_ADD(AddDays, TimeSpan::TicksPerDay)
#undef PLATFORM_DATE_ADD

DateTime DateTime::AddMonths(int months) const {
    Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // Months are numbered in one run, with January of year 1 as 12. 31 January 2024 plus one month
    // gives 2024 * 12 + 0 + 1 = 24289, which splits into year 2024 and month 2.
    std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (index < 12 || index >= 10000 * 12) OutOfRange("AddMonths");
    int year = static_cast<int>(index / 12), month = static_cast<int>(index % 12) + 1;
    // The day is cut to the new month's length, so 31 January 2024 becomes 29 February. Adding -1
    // afterwards gives 29 January, not the 31st.
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay, kind_);
}

// A value of any kind but Local is read as UTC here, whereas ToUniversalTime reads any kind but
// Utc as local. The offset is the clock's present one, whatever the date.
DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateKind::Local) return *this;
    return DateTime(AddChecked(ticks_, Clock::UtcOffset().Ticks(), "ToLocalTime"), DateKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateKind::Utc) return *this;
    return DateTime(AddChecked(ticks_, -Clock::UtcOffset().Ticks(), "ToUniversalTime"), DateKind::Utc);
}

DateTime DateTime::WithKind(DateKind kind) const {
    return DateTime(ticks_, kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    // The first and last millisecond of the calendar. Testing first keeps the multiplication from
    // overflowing.
    if (milliseconds < -62'135'596'800'000 || milliseconds > 253'402'300'799'999) OutOfRange("FromUnixMilliseconds");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateKind::Utc);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    std::int64_t ticks = ToUniversalTime().ticks_ - UnixEpochTicks;
    std::int64_t ms = ticks / TimeSpan::TicksPerMillisecond;
    // Division truncates towards zero, so times before 1970 are lowered to the millisecond they
    // fall in: one tick before the epoch gives 0, then -1.
    if (ticks % TimeSpan::TicksPerMillisecond < 0) --ms;
    return ms;
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    Civil c = CivilFromDays(ticks_ / TimeSpan::TicksPerDay);
    // The callback gets a letter and its run length, appends the matching field, and returns false
    // for a character that stands for none.
    return detail::WritePattern(pattern, [&](char ch, std::size_t run, std::string& out) {
        const int width = run >= 2 ? 2 : 1;
        switch (ch) {
            case 'y':
                if (run == 2)
                    AppendNumber(out, c.year % 100, 2);
                else if (run == 1)
                    AppendNumber(out, c.year % 100, 1);
                else
                    AppendNumber(out, c.year, static_cast<int>(run));
                break;
            case 'M':
                if (run >= 4)
                    out += MonthNames[c.month - 1];
                else if (run == 3)
                    out += std::string_view(MonthNames[c.month - 1]).substr(0, 3);
                else
                    AppendNumber(out, c.month, width);
                break;
            case 'd':
                if (run >= 4)
                    out += DayNames[static_cast<int>(DayOfWeek())];
                else if (run == 3)
                    out += std::string_view(DayNames[static_cast<int>(DayOfWeek())]).substr(0, 3);
                else
                    AppendNumber(out, c.day, width);
                break;
            case 'H': AppendNumber(out, Hour(), width); break;
            case 'h': AppendNumber(out, Hour() % 12 == 0 ? 12 : Hour() % 12, width); break;
            case 'm': AppendNumber(out, Minute(), width); break;
            case 's': AppendNumber(out, Second(), width); break;
            case 'f':
            case 'F': {
                std::string digits;
                // All seven digits are written and then cut, so the fraction is truncated and not
                // rounded: 1,239,999 ticks under fff give 123.
                AppendNumber(digits, ticks_ % TimeSpan::TicksPerSecond, 7);
                digits.resize(std::min<std::size_t>(run, 7));
                if (ch == 'F')
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                // When F has dropped every digit as a trailing zero, the point already written
                // goes too, so a whole second ends cleanly.
                if (ch == 'F' && digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                out += digits;
                break;
            }
            case 't': out += Hour() < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM"); break;
            case 'K':
            case 'Z':
                if (kind_ == DateKind::Utc) {
                    out += 'Z';
                } else if (kind_ == DateKind::Local) {
                    std::int64_t minutes = Clock::UtcOffset().Ticks() / TimeSpan::TicksPerMinute;
                    out += minutes < 0 ? '-' : '+';
                    // The sign is already written, so division and remainder work on a positive
                    // number: -210 minutes becomes -03:30.
                    if (minutes < 0) minutes = -minutes;
                    AppendNumber(out, minutes / 60, 2);
                    out += ':';
                    AppendNumber(out, minutes % 60, 2);
                }
                break;
            default: return false;
        }
        return true;
    });
}

// Walks pattern and text side by side without going back, and a numeric letter takes as many
// digits as it may. Hmm against 930 thus fails: H takes 93 and leaves one digit for mm.
std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern, DateKind kind) {
    if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
    // Fields the pattern leaves out keep these values, so a time alone lands on 0001-01-01.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    // -1 means no AM or PM mark was read; 0 is AM and 1 is PM.
    int pm = -1;
    std::int64_t zoneMinutes = 0;
    bool zone = false;
    // Position in the text. No call to text.substr may see it past text.size(), since substr
    // throws there.
    std::size_t t = 0;
    // Reads `min`..`max` digits.
    auto digits = [&](int min, int max, int& value) {
        std::size_t start = t;
        value = 0;
        while (t < text.size() && static_cast<int>(t - start) < max && text[t] >= '0' && text[t] <= '9')
            value = value * 10 + (text[t++] - '0');
        return static_cast<int>(t - start) >= min;
    };
    // Moves t only on a match. A length of 0 compares whole names, 3 the short forms.
    auto word = [&](const char* const* names, int count, std::size_t length, int& index) {
        for (int n = 0; n < count; ++n) {
            std::string_view name = names[n];
            if (length) name = name.substr(0, length);
            if (EqualsIgnoreCase(text.substr(t, name.size()), name)) {
                index = n;
                t += name.size();
                return true;
            }
        }
        return false;
    };
    for (std::size_t i = 0; i < pattern.size();) {
        char ch = pattern[i];
        std::size_t run = RunLength(pattern, i);
        int wide = run >= 2 ? 2 : 1;
        bool ok = true;
        int ignored = 0;
        switch (ch) {
            case 'y':
                if (run <= 2) {
                    ok = digits(run == 1 ? 1 : 2, 2, year);
                    // Two-digit years pivot at 50: 49 becomes 2049 and 50 becomes 1950.
                    year += year < 50 ? 2000 : 1900;
                } else {
                    ok = digits(static_cast<int>(run), std::max<int>(static_cast<int>(run), 4), year);
                }
                break;
            case 'M':
                if (run >= 3) {
                    ok = word(MonthNames, 12, run == 3 ? 3 : 0, month);
                    ++month;
                } else {
                    ok = digits(wide, 2, month);
                }
                break;
            case 'd':
                // A day name has to be a real one, but it is not compared with the date.
                if (run >= 3)
                    ok = word(DayNames, 7, run == 3 ? 3 : 0, ignored);
                else
                    ok = digits(wide, 2, day);
                break;
            case 'H':
            case 'h': ok = digits(wide, 2, hour); break;
            case 'm': ok = digits(wide, 2, minute); break;
            case 's': ok = digits(wide, 2, second); break;
            case 'f':
            case 'F': {
                int n = static_cast<int>(std::min<std::size_t>(run, 7));
                std::size_t start = t;
                fraction = 0;
                while (t < text.size() && static_cast<int>(t - start) < n && text[t] >= '0' && text[t] <= '9')
                    fraction = fraction * 10 + (text[t++] - '0');
                int got = static_cast<int>(t - start);
                // f wants exactly n digits, F accepts fewer or none. The loop below scales to
                // ticks: a lone 5 becomes 5,000,000, half a second.
                ok = ch == 'F' || got == n;
                for (int k = got; k < 7; ++k) fraction *= 10;
                break;
            }
            case 't':
                if (EqualsIgnoreCase(text.substr(t, 1), "A") || EqualsIgnoreCase(text.substr(t, 1), "P")) {
                    pm = text[t] == 'P' || text[t] == 'p';
                    ++t;
                    if (run >= 2) ok = t < text.size() && (text[t] == 'M' || text[t] == 'm') && ++t;
                } else {
                    ok = false;
                }
                break;
            case 'K':
            case 'Z':
                // The zone is optional in the text: with neither Z nor a sign, ok stays true and
                // `kind` decides.
                if (t < text.size() && text[t] == 'Z') {
                    ++t;
                    zone = true;
                } else if (t < text.size() && (text[t] == '+' || text[t] == '-')) {
                    int sign = text[t++] == '-' ? -1 : 1, hh = 0, mm = 0;
                    ok = digits(2, 2, hh) && t < text.size() && text[t++] == ':' && digits(2, 2, mm);
                    zoneMinutes = sign * (hh * 60 + mm);
                    zone = true;
                }
                break;
            case '\\':
                ok = i + 1 < pattern.size() && t < text.size() && text[t] == pattern[i + 1];
                ++t;
                i += 2;
                if (!ok) return std::nullopt;
                continue;
            case '\'':
            case '"': {
                std::size_t end = pattern.find(ch, i + 1);
                // An unclosed quote runs to the end of the pattern, and i = end + 1 then ends the
                // loop.
                if (end == std::string_view::npos) end = pattern.size();
                std::string_view literal = pattern.substr(i + 1, end - i - 1);
                if (text.substr(t, literal.size()) != literal) return std::nullopt;
                t += literal.size();
                i = end + 1;
                continue;
            }
            default:
                // Other characters, such as the dash, the colon and T, must match exactly, case
                // included.
                for (std::size_t k = 0; k < run; ++k, ++t)
                    if (t >= text.size() || text[t] != ch) return std::nullopt;
                break;
        }
        if (!ok) return std::nullopt;
        i += run;
    }
    // Leftover text is a failure; ParseIso relies on this to tell its patterns apart.
    if (t != text.size()) return std::nullopt;
    if (pm >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // 12 AM becomes 0, 12 PM stays 12 and 3 PM becomes 15. Without a mark the hour is read as
        // on a 24-hour clock.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Tested here because TicksOf throws on a bad field, while bad text has to give nullopt. The
    // month comes before the day, since DaysInMonth throws for a bad month.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return std::nullopt;
    std::int64_t ticks = TicksOf(year, month, day, hour, minute, second, 0) + fraction;
    if (zone) {
        // 12:00+02:00 is 10:00 UTC, so the offset is taken away. Near either end this can leave
        // the calendar, hence the range test ahead of the constructor, which would throw.
        ticks -= zoneMinutes * TimeSpan::TicksPerMinute;
        if (ticks < 0 || ticks > MaxTicks) return std::nullopt;
        return DateTime(ticks, DateKind::Utc);
    }
    return DateTime(ticks, kind);
}

// Converts first, so that the Z in the pattern, a zone letter, writes Z and not an offset.
std::string DateTime::ToIsoUtc() const {
    return ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

// Writes no zone, so whoever reads the text back has to supply the kind, as ParseIso's argument
// does.
std::string DateTime::ToIsoLocal() const {
    return ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFF");
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text, DateKind kind) {
    // Accepts 2024-05-01 09:30 by putting a T into a copy. The call repeats just once, since the
    // copy no longer has the space.
    if (text.size() > 10 && text[10] == ' ') {
        std::string copy(text);
        copy[10] = 'T';
        return ParseIso(copy, kind);
    }
    // At most one pattern can fit a text, so their order does not affect the result. The fraction
    // needs a pattern of its own because its point has to match.
    static constexpr std::array<std::string_view, 4> patterns = {
        "yyyy-MM-dd", "yyyy-MM-ddTHH:mmK", "yyyy-MM-ddTHH:mm:ssK", "yyyy-MM-ddTHH:mm:ss.FFFFFFFK"};
    for (std::string_view pattern : patterns)
        if (auto parsed = ParseExact(text, pattern, kind)) return parsed;
    return std::nullopt;
}

}  // namespace platform
