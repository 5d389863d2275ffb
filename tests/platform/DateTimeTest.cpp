/*
 * Pins down the arithmetic, text forms and limits of TimeSpan and DateTime, then the replaceable
 * Clock behind DateTime::Now and the Stopwatch. Values are counted in ticks of 100 nanoseconds,
 * and leaving the range must throw, not wrap. Dates compare by their ticks alone, whatever their
 * kind, so kinds are checked separately. The clock is shared by the whole process, so its test has
 * to hand it back to the system before it ends.
 */
#include <cmath>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"

namespace platform {

// GoogleTest finds this overload through the namespace of its argument, so it must stay in
// platform. Seven decimals show a single tick, so two dates that differ by one do not print alike
// in a failure.
void PrintTo(const DateTime& date, std::ostream* os) {
    *os << date.ToString("yyyy-MM-dd HH:mm:ss.fffffff");
}
void PrintTo(const TimeSpan& span, std::ostream* os) {
    *os << span.ToString();
}

TEST(TimeSpan, PartsAreCutTowardZeroAndTotalsAreExact) {
    // Minus one and a half hours splits into -1 hour and -30 minutes: both parts carry the sign,
    // instead of -2 hours and +30 minutes.
    TimeSpan span = TimeSpan::FromHours(-1.5);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -90);
    TimeSpan mixed = TimeSpan(1, 2, 3, 4, 567);
    EXPECT_EQ(mixed.Days(), 1);
    EXPECT_EQ(mixed.Hours(), 2);
    EXPECT_EQ(mixed.Minutes(), 3);
    EXPECT_EQ(mixed.Seconds(), 4);
    EXPECT_EQ(mixed.Milliseconds(), 567);
    EXPECT_EQ(mixed.ToString(), "1.02:03:04.5670000");
    EXPECT_EQ(mixed.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(TimeSpan::FromSeconds(0.1).Ticks(), 1'000'000);  // rounds to the tick, not 999,999
    EXPECT_EQ(TimeSpan::FromMilliseconds(1.5).Ticks(), 15'000);
    TimeSpan parsed;
    ASSERT_TRUE(TimeSpan::TryParse("-1.02:03:04.5", parsed));
    EXPECT_EQ(parsed, -TimeSpan(1, 2, 3, 4, 500));
    EXPECT_FALSE(TimeSpan::TryParse("25:00", parsed));
}

TEST(TimeSpan, OverflowThrowsInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::MaxValue() + TimeSpan(1), std::out_of_range);
    EXPECT_THROW(TimeSpan::MinValue() - TimeSpan(1), std::out_of_range);
    // The lowest value has no positive counterpart, so negating it has to throw.
    EXPECT_THROW(-TimeSpan::MinValue(), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
    // NaN compares false with every bound, so a plain too-low or too-high test would let it
    // through.
    EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::out_of_range);
}

TEST(DateTime, CalendarFieldsAcrossMonthEndsAndLeapYears) {
    struct Case {
        int y, m, d, dayOfYear;
        DayOfWeek weekday;
    };
    // 2000 is a leap year and 1900 is not, so day 60 falls on 29 February in one (31 + 29) and on
    // 1 March in the other (31 + 28 + 1).
    const Case cases[] = {
        {1, 1, 1, 1, DayOfWeek::Monday},       {2000, 2, 29, 60, DayOfWeek::Tuesday},
        {1900, 3, 1, 60, DayOfWeek::Thursday}, {2024, 12, 31, 366, DayOfWeek::Tuesday},
        {2031, 3, 7, 66, DayOfWeek::Friday},   {9999, 12, 31, 365, DayOfWeek::Friday},
        {1970, 1, 1, 1, DayOfWeek::Thursday},
    };
    for (const Case& c : cases) {
        DateTime date(c.y, c.m, c.d, 13, 14, 15, 16);
        EXPECT_EQ(date.Year(), c.y);
        EXPECT_EQ(date.Month(), c.m);
        EXPECT_EQ(date.Day(), c.d);
        EXPECT_EQ(date.Hour(), 13);
        EXPECT_EQ(date.Millisecond(), 16);
        EXPECT_EQ(date.DayOfYear(), c.dayOfYear) << c.y;
        EXPECT_EQ(date.DayOfWeek(), c.weekday) << c.y;
        EXPECT_EQ(date.Date(), DateTime(c.y, c.m, c.d));
    }
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
    EXPECT_EQ(DateTime(2023, 12, 31, 23, 0, 0).AddHours(1), DateTime(2024, 1, 1));
    // The day is held at the end of the shorter month instead of running over into March.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
}

TEST(DateTime, YearOneAndTheCalendarEndsWithoutWrapping) {
    DateTime start = DateTime::MinValue().AddHours(5);
    EXPECT_EQ(start.Year(), 1);
    EXPECT_EQ(start.Hour(), 5);
    EXPECT_EQ(start - DateTime::MinValue(), TimeSpan::FromHours(5));
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    // EXPECT_THROW would not show the text, and the message has to name the call that went out of
    // range.
    try {
        DateTime::MinValue().AddHours(-1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("AddHours"), std::string::npos) << e.what();
    }
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue() + TimeSpan::MaxValue(), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue() - TimeSpan(1), std::out_of_range);
}

TEST(DateTime, UnixMillisecondsAndIsoTextRoundTrip) {
    DateTime utc = DateTime::FromUnixMilliseconds(1'930'813'200'123);
    EXPECT_EQ(utc.Kind(), DateKind::Utc);
    EXPECT_EQ(utc.ToIsoUtc(), "2031-03-09T09:00:00.123Z");
    EXPECT_EQ(utc.ToUnixMilliseconds(), 1'930'813'200'123);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
    EXPECT_EQ(DateTime(1, 1, 1, DateKind::Utc).ToUnixMilliseconds(), -62'135'596'800'000);
    auto back = DateTime::ParseIso("2031-03-09T09:00:00.123Z");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, utc);
    EXPECT_EQ(back->Kind(), DateKind::Utc);
    auto shifted = DateTime::ParseIso("2031-03-09T11:30:00+02:30");
    ASSERT_TRUE(shifted);
    EXPECT_EQ(*shifted, DateTime(2031, 3, 9, 9, 0, 0));
    // An empty optional never equals a date, so a failed parse fails the check without being
    // dereferenced.
    EXPECT_EQ(DateTime::ParseIso("2031-03-09 09:00"), DateTime(2031, 3, 9, 9, 0, 0));
    EXPECT_FALSE(DateTime::ParseIso("2031-02-30"));
    EXPECT_FALSE(DateTime::ParseIso("2031-03-09T09:00:00Zjunk"));
    DateTime local(2031, 3, 7, 9, 0, 0, 250, DateKind::Local);
    EXPECT_EQ(local.ToIsoLocal(), "2031-03-07T09:00:00.25");
    EXPECT_EQ(DateTime::ParseIso(local.ToIsoLocal()), local);
}

TEST(DateTime, PatternsPrintAndParseStrictly) {
    DateTime date(2031, 3, 7, 9, 5, 3, 456);
    // 456 milliseconds and 7,890 ticks make 4,567,890 ticks. Four decimals cut this to .4567,
    // where rounding would give .4568.
    date = date.AddTicks(7890);  // .4567890
    struct Case {
        const char* pattern;
        const char* text;
    };
    const Case cases[] = {
        {"HH:mm:ss.ffff", "09:05:03.4567"},
        {"HH:mm:ss:ffff", "09:05:03:4567"},
        {"MM/dd/yyyy HH:mm:ss", "03/07/2031 09:05:03"},
        {"yyyy-MM-dd", "2031-03-07"},
        {"d/M/yyyy H:m", "7/3/2031 9:5"},
        {"d/M/yyyy HH:mm", "7/3/2031 09:05"},
        {"dddd d MMMM yy, h:mm tt", "Friday 7 March 31, 9:05 AM"},
        {"'day' d", "day 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(date.ToString(c.pattern), c.text) << c.pattern;

    EXPECT_EQ(DateTime::ParseExact("7/3/2031 09:05", "d/M/yyyy HH:mm"), DateTime(2031, 3, 7, 9, 5, 0));
    EXPECT_EQ(DateTime::ParseExact("17/12/2031 23:59", "d/M/yyyy HH:mm"), DateTime(2031, 12, 17, 23, 59, 0));
    EXPECT_EQ(DateTime::ParseExact("03/07/2031 09:05:03", "MM/dd/yyyy HH:mm:ss"), DateTime(2031, 3, 7, 9, 5, 3));
    // Each text breaks one rule: a one-digit hour for HH, a trailing space, 29 February outside a
    // leap year, month 13, hour 24, a two-digit year, nothing at all, a stray leading letter.
    const char* rejected[] = {
        "7/3/2031 9:05",  "7/3/2031 09:05 ", "29/2/2031 09:05", "7/13/2031 09:05", "7/3/2031 24:00", "7/3/31 09:05", "",
        "x7/3/2031 09:05"};
    for (const char* text : rejected) EXPECT_FALSE(DateTime::ParseExact(text, "d/M/yyyy HH:mm")) << text;
    EXPECT_EQ(DateTime::ParseExact("09:05 PM", "hh:mm tt"), DateTime(1, 1, 1, 21, 5, 0));
}

TEST(Clock, SetFreezesAdvanceMovesAndOffsetConverts) {
    Clock::SetUtcOffset(TimeSpan::FromHours(2));
    // Set takes local time: 09:00 plus 25 hours is 10:00 the next day, and 08:00 in UTC at the
    // offset of two hours.
    Clock::Set(DateTime(2031, 3, 7, 9, 0, 0));
    EXPECT_TRUE(Clock::IsSet());
    EXPECT_EQ(DateTime::Now(), DateTime(2031, 3, 7, 9, 0, 0));
    EXPECT_EQ(DateTime::Now().Kind(), DateKind::Local);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(DateTime::Now(), DateTime(2031, 3, 7, 9, 0, 0));
    Clock::Advance(TimeSpan::FromHours(25));
    EXPECT_EQ(DateTime::Now(), DateTime(2031, 3, 8, 10, 0, 0));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2031, 3, 8, 8, 0, 0));
    EXPECT_EQ(DateTime::UtcNow().Kind(), DateKind::Utc);
    EXPECT_EQ(DateTime::UtcNow().ToLocalTime(), DateTime::Now());
    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsSet());
    EXPECT_GT(DateTime::Now().Year(), 2020);
    TimeSpan gap = DateTime::Now() - DateTime::UtcNow();
    // The system clock keeps the offset set above. The two readings are taken moments apart, so
    // the gap is only near two hours.
    EXPECT_NEAR(gap.TotalHours(), 2, 0.01);
}

TEST(Stopwatch, RunsOnlyWhileStartedAndKeepsTimeWhenStopped) {
    Stopwatch watch;
    EXPECT_EQ(watch.Elapsed(), TimeSpan::Zero());
    watch.Start();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    watch.Stop();
    TimeSpan kept = watch.Elapsed();
    // A sleep may run longer than asked but not shorter, so only the lower bound is tested.
    EXPECT_GE(kept.TotalMilliseconds(), 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_EQ(watch.Elapsed(), kept);
    watch.Reset();
    EXPECT_EQ(watch.Elapsed(), TimeSpan::Zero());
    EXPECT_FALSE(watch.IsRunning());
}

}  // namespace platform
