/*
 * Checks Format, which fills numbered placeholders and applies number, date and span patterns,
 * along with the helpers for device dates and digit runs. The expected texts fix the rounding and
 * what becomes of placeholders that cannot be filled.
 */
#include <gtest/gtest.h>

#include "platform/core/Format.h"

namespace platform {

TEST(Format, NumberPatterns) {
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    // Exact ties go to the even digit: 0.25 gives 0.2, 2.5 gives 2 and 3.5 gives 4. The double
    // nearest to 0.35 lies just below it, so it gives 0.3 without being a tie. A value that rounds
    // to zero loses its minus sign, as -0.001 shows.
    const Case cases[] = {
        {"{0:0.##}", 2.5, "2.5"},
        {"{0:0.##}", 15.000001, "15"},
        {"{0:0.##}", 1.239, "1.24"},
        {"{0:0.#}", 0.25, "0.2"},
        {"{0:0.#}", 0.35, "0.3"},
        {"{0:F2}", 0.125, "0.12"},
        {"{0:F2}", 0.375, "0.38"},
        {"{0:F2}", 3, "3.00"},
        {"{0:F0}", 2.5, "2"},
        {"{0:F0}", 3.5, "4"},
        {"{0:N0}", 1234567.5, "1,234,568"},
        {"{0:N2}", -1234.5, "-1,234.50"},
        {"{0:00}", 5, "05"},
        {"{0:00}", 123, "123"},
        {"{0:#}", 0, ""},
        {"{0:#}", 7, "7"},
        {"{0:#.0}", 0, ".0"},
        {"{0:#.0}", 1.25, "1.2"},
        {"{0:P1}", 0.153, "15.3%"},
        {"{0:0.0%}", 0.5, "50.0%"},
        {"{0:0.##}", -0.001, "0"},
        {"{0:+0;-0;zero}", 3, "+3"},
        {"{0:+0;-0;zero}", -3, "-3"},
        {"{0:+0;-0;zero}", 0, "zero"},
        {"{0:#,##0}", 1234, "1,234"},
        {"{0:0' pts'}", 12, "12 pts"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format(c.pattern, c.value), c.text) << c.pattern << " " << c.value;
}

TEST(Format, ArgumentKindsAndPlaceholders) {
    // As a float, 0.15f * 100 comes out a hair above 15, so the default text must not show the
    // surplus digits.
    EXPECT_EQ(Format("{0} {1} {2} {3} {4}", 15, 0.15f * 100, 7.5, true, "text"), "15 15 7.5 True text");
    EXPECT_EQ(Format("{0:N0}", std::int64_t{9'007'199'254'740'993}), "9,007,199,254,740,993");  // no double detour
    // A width pads on the left and a negative one on the right.
    EXPECT_EQ(Format("{0:D3}|{0,4}|{0,-4}|{1:X4}", 7, 255), "007|   7|7   |00FF");
    EXPECT_EQ(Format("{1}{0}", std::string("a"), std::string_view("b")), "ba");
    EXPECT_EQ(Format("{{0}} {0}", 1), "{0} 1");
    EXPECT_EQ(Format("{0:0.##}", 1.005f), "1");  // 1.005f is just below 1.005
    EXPECT_EQ(Format("{0}%", 0.29f * 100), "29%");
    // Spare arguments are ignored; missing ones and broken placeholders stay as written.
    EXPECT_EQ(Format("{0}", 1, 2, 3), "1");
    EXPECT_EQ(Format("{0} and {1:F2}", 1), "1 and {1:F2}");
    EXPECT_EQ(Format("no args {0}"), "no args {0}");
    EXPECT_EQ(Format("{x} {-1} {0", 5), "{x} {-1} {0");
    // One digit, the point and 60 decimals, though 99 were asked for.
    EXPECT_EQ(Format("{0:F99}", 1.5).size(), 62u);  // capped, not a buffer overrun
}

TEST(Format, DatesAndSpans) {
    DateTime date = DateTime(2031, 3, 7, 9, 5, 3, 456).AddTicks(7890);
    EXPECT_EQ(Format("{0:HH:mm:ss.ffff}", date), "09:05:03.4567");
    EXPECT_EQ(Format("{0:HH:mm:ss:ffff}", date), "09:05:03:4567");
    EXPECT_EQ(Format("{0:MM/dd/yyyy HH:mm:ss}", date), "03/07/2031 09:05:03");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", date), "2031-03-07");
    EXPECT_EQ(Format("{0:d/M/yyyy H:m}", date), "7/3/2031 9:5");
    EXPECT_EQ(Format("{0:t}", date), "09:05");
    EXPECT_EQ(Format("{0}", date), "03/07/2031 09:05:03");
    EXPECT_EQ(Format("{0:hh\\:mm\\:ss} {0}", TimeSpan::FromMinutes(90.5)), "01:30:30 01:30:30");

    DateTime local(2031, 12, 31, 23, 59, 58, 999, DateKind::Local);
    std::string text = DeviceDateTimeText(local);
    auto back = ParseDeviceDateTime(text);
    ASSERT_TRUE(back);
    // The text keeps whole seconds, so the 999 milliseconds are cut off and not rounded up to
    // second 59.
    EXPECT_EQ(back->Ticks(), local.Ticks() - 999 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(back->Kind(), DateKind::Local);
    EXPECT_FALSE(ParseDeviceDateTime("31/12/2031 23:59:58"));
}

TEST(Format, ReplaceDigitRuns) {
    EXPECT_EQ(ReplaceDigitRuns("Wave 12 of 30", "#"), "Wave # of #");
    // The replacement goes in as written, so a digit run can be turned into a placeholder.
    EXPECT_EQ(ReplaceDigitRuns("7", "{0}"), "{0}");
    EXPECT_EQ(ReplaceDigitRuns("none", "#"), "none");
}

}  // namespace platform
