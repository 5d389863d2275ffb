#pragma once
// A calendar date and time of day: ticks of 100 ns since 0001-01-01 00:00 in the proleptic Gregorian calendar, up
// to the end of 9999, plus whether it is local, UTC or unspecified. Local and UTC differ by the settable clock's
// offset (see Clock.h), so the whole game agrees on it. Arithmetic that leaves the calendar throws
// std::out_of_range naming the operation; it never wraps.
//
// Patterns (ToString, ParseExact) use the invariant culture: yyyy yy y, MM M MMM MMMM, dd d ddd dddd, HH H hh h,
// mm m, ss s, f..fffffff (truncated fraction), F..FFFFFFF (trailing zeros cut), tt (AM/PM), K or Z (zone),
// 'quoted' or \escaped literals; ':' '/' '-' '.' ' ' and 'T' are copied. ParseExact is strict: the text must
// match the whole pattern, one- or two-digit fields included, and name a real date.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/TimeSpan.h"

namespace platform {

enum class DateKind : std::uint8_t { Unspecified, Local, Utc };

enum class DayOfWeek : std::uint8_t { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    /// Throws std::out_of_range if the ticks leave the calendar.
    explicit DateTime(std::int64_t ticks, DateKind kind = DateKind::Unspecified);
    /// Throws std::out_of_range for a date or time that does not exist (2023-02-29, hour 24).
    DateTime(int year, int month, int day, DateKind kind = DateKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, DateKind kind = DateKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateKind kind = DateKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    /// The local wall clock: the set time if the clock is set, else the machine's time plus the clock's offset.
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    platform::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;  // 1 to 366
    DateTime Date() const;  // midnight of the same day, same kind
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    // Each of these throws std::out_of_range naming itself if the result leaves the calendar. The double ones
    // round to the nearest tick.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddSeconds(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    /// Keeps the day of month where it exists, else takes the month's last day (Jan 31 + 1 month = Feb 28/29).
    DateTime AddMonths(int months) const;
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const;
    /// The span between two dates; kinds are not converted (as with comparisons).
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    /// Dates compare by ticks only, whatever their kind.
    bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

    /// Local stays; UTC and unspecified are taken as UTC and moved by the clock's offset.
    DateTime ToLocalTime() const;
    /// UTC stays; local and unspecified are taken as local.
    DateTime ToUniversalTime() const;
    DateTime WithKind(DateKind kind) const;

    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);  // UTC
    /// Milliseconds since 1970-01-01 UTC (a local date is converted first), cut toward negative infinity.
    std::int64_t ToUnixMilliseconds() const;

    /// The pattern as described above; an empty pattern gives "MM/dd/yyyy HH:mm:ss".
    std::string ToString(std::string_view pattern = {}) const;
    /// The whole text must match; gives nothing otherwise. The kind is unspecified unless the pattern has K or Z.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateKind kind = DateKind::Unspecified);

    /// ISO 8601 in UTC to the millisecond, "2031-03-07T09:00:00.000Z" (a local date is converted first).
    std::string ToIsoUtc() const;
    /// ISO 8601 without a zone for local dates, "2031-03-07T09:00:00", with a fraction only if there is one.
    std::string ToIsoLocal() const;
    /// Reads "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.fraction]]" with an optional "Z" or "+hh:mm" (a space may stand
    /// for the T). A zone gives a UTC date; without one the date has the given kind.
    static std::optional<DateTime> ParseIso(std::string_view text, DateKind kind = DateKind::Unspecified);

private:
    std::int64_t ticks_ = 0;
    DateKind kind_ = DateKind::Unspecified;
};

}  // namespace platform
