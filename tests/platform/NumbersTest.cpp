/*
 * Pins the number helpers for rounding, display text and parsing, mostly through tables of input
 * and expected result. Rounding saturates at the ends of int, display text is cut to seven
 * significant digits, and parsing yields an empty optional for input it does not accept in full.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/core/Numbers.h"

namespace platform {

TEST(Numbers, RoundingGoesHalfToEvenAndSaturates) {
    struct Case {
        float value;
        int rounded;
    };
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. The floats right next to 2.5 on
    // either side show that only an exact half is treated this way.
    const Case cases[] = {{0.5f, 0},
                          {1.5f, 2},
                          {2.5f, 2},
                          {3.5f, 4},
                          {-0.5f, 0},
                          {-1.5f, -2},
                          {-2.5f, -2},
                          {2.4999998f, 2},
                          {2.5000002f, 3},
                          {1e10f, 2147483647},
                          {-1e10f, -2147483647 - 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.value), c.rounded) << c.value;
        // Round returns a float and does not saturate to int, so the two huge values are left out.
        if (std::fabs(c.value) < 1e9f) {
            EXPECT_EQ(Round(c.value), static_cast<float>(c.rounded)) << c.value;
        }
    }
    EXPECT_EQ(RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(FloorToInt(-0.5f), -1);
    EXPECT_EQ(CeilToInt(0.1f), 1);
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    // Kept in float, 0.29 * 100 is exactly 29; done in double it would be 28.999999... and cut to 28.
    float percent = 0.29f * 100;
    EXPECT_EQ(TruncateToInt(percent), 29);
    EXPECT_EQ(static_cast<int>(percent), 29);
}

TEST(Numbers, FloatTextIsShortestWithAtMostSevenDigits) {
    struct Case {
        float value;
        const char* text;
    };
    // 16777216 has eight digits; it is rounded to seven and filled up with a zero, giving
    // 16777220.
    const Case cases[] = {
        {15.0f, "15"},       {0.15f * 100, "15"},     {7.5f, "7.5"},
        {60.0f, "60"},       {0.1f, "0.1"},           {1.0f / 3, "0.3333333"},
        {-2.25f, "-2.25"},   {1234567.9f, "1234568"}, {16777216.0f, "16777220"},
        {0.0001f, "0.0001"}, {0.00001f, "1E-05"},     {1e15f, "1E+15"},
        {-0.0f, "0"},        {123456.7f, "123456.7"}, {3.4028235e38f, "3.402823E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.text;
    // As a double the sum is 0.30000000000000004, which the digit limit shortens to 0.3.
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(-42), "-42");
}

TEST(Numbers, ParsingIsInvariantAndStrict) {
    EXPECT_EQ(ParseFloat(" 1.5 "), 1.5f);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    EXPECT_EQ(ParseFloat("+2e3"), 2000.0f);
    EXPECT_EQ(ParseFloat("15.000001"), 15.000001f);
    // 1e39 is above the largest float, about 3.4e38, and must be refused, not read as infinity.
    for (const char* bad : {"1,5", "", " ", "1.5x", "inf", "nan", "1e", "--1", "1e39", "."})
        EXPECT_FALSE(ParseFloat(bad)) << bad;

    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 2147483648 is one past the int maximum and gives no value, unlike RoundToInt, which
    // saturates. The minimum is written as a subtraction because 2147483648 does not fit an int
    // before the minus applies.
    const Case ints[] = {{"42", 42},
                         {"  -7 ", -7},
                         {"+3", 3},
                         {"2147483647", 2147483647},
                         {"-2147483648", -2147483647 - 1},
                         {"2147483648", std::nullopt},
                         {"1.0", std::nullopt},
                         {"1e3", std::nullopt},
                         {"12a", std::nullopt},
                         {"", std::nullopt},
                         {"+-1", std::nullopt},
                         {"- 1", std::nullopt},
                         {"0x10", std::nullopt}};
    for (const Case& c : ints) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseInt64("9000000000"), 9'000'000'000);
    EXPECT_EQ(ParseBool(" true"), true);
    EXPECT_EQ(ParseBool("False"), false);
    EXPECT_FALSE(ParseBool("yes"));
}

}  // namespace platform
