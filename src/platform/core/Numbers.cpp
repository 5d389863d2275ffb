/*
 * Turns floats into whole numbers, numbers into text and text back into numbers. The int roundings
 * round in float first and then pass through one clamp. Float and double text takes its digits
 * from to_chars, and a layout step then places the point or the exponent. Parsing trims blanks and
 * accepts a number only if from_chars consumes all that is left.
 */
#include "platform/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace platform {
namespace {

// Casting a float outside the int range is undefined, so the bounds are tested before the cast.
// 2147483648.0f is 2^31 and exact in a float, while 2^31 - 1 is not and would round up to it,
// hence >= at the top. -2^31 is itself a valid int, hence the strict < at the bottom.
int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

// Narrows the view without copying; a text of blanks alone becomes empty.
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Lays out significant digits "d1d2..." with decimal exponent `exponent` (value = d1.d2... * 10^exponent).
std::string Layout(bool negative, std::string digits, int exponent) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    // Digits "1234" with exponent 20 give "1.234E+20"; the exponent is padded to at least two
    // digits.
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        int e = exponent < 0 ? -exponent : exponent;
        out += exponent < 0 ? "E-" : "E+";
        if (e < 10) out += '0';
        out += std::to_string(e);
        return out;
    }
    // Exponent -3 with digits "12" puts two zeros after the point: "0.0012".
    if (exponent < 0) {
        out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return out;
    }
    // Exponent 3 means four integer digits: "12" is padded to "1200", while "12345" is split into
    // "1234.5".
    auto integerDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerDigits) {
        out += digits + std::string(integerDigits - digits.size(), '0');
    } else {
        out += digits.substr(0, integerDigits) + "." + digits.substr(integerDigits);
    }
    return out;
}

// Splits the scientific text of to_chars ("-1.2345e+01") into digits and exponent.
template <class T>
std::string Shortest(T value, int maxDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Catches -0.0 too, which compares equal to 0 but would keep its sign in to_chars.
    if (value == 0) return "0";
    // The longest text asked for here is a double with 17 digits, a sign, a point and a
    // three-digit exponent, 24 characters, so it fits.
    char buffer[64];
    auto sci = [&](std::optional<int> precision) {
        auto result =
            precision ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, *precision)
                      : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
        return std::string(buffer, result.ptr);
    };
    std::string text = sci(std::nullopt);
    auto digitCount = [](const std::string& s) {
        std::size_t e = s.find('e');
        std::size_t count = 0;
        for (std::size_t i = 0; i < e; ++i) count += s[i] >= '0' && s[i] <= '9';
        return static_cast<int>(count);
    };
    // Precision counts the digits after the point, so maxDigits - 1 gives maxDigits in all. The
    // double 0.1 + 0.2 has 17 shortest digits; at 15 it becomes 3.00000000000000e-01, and Layout
    // drops the zeros to leave "0.3".
    if (digitCount(text) > maxDigits) text = sci(maxDigits - 1);
    bool negative = text[0] == '-';
    std::size_t e = text.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    // Read from the final text, because cutting digits can carry: the double 0.9999999999999999
    // becomes 1.00000000000000e+00, and its exponent goes from -1 to 0.
    int exponent = std::stoi(text.substr(e + 1));
    return Layout(negative, digits, exponent);
}

// Screens the text before from_chars, which would also accept "inf" and "nan". "5." and ".5" pass,
// while "." and "1e" do not.
bool DecimalShape(std::string_view text) {
    // sign? digits* ('.' digits*)? ([eE] sign? digits+)?, with at least one mantissa digit
    std::size_t i = 0, n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t mantissa = 0;
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++mantissa;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++mantissa;
    }
    if (mantissa == 0) return false;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponent;
        if (exponent == 0) return false;
    }
    return i == n;
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!DecimalShape(text)) return std::nullopt;
    // from_chars takes a leading minus but not a plus. The text cannot be empty here, since
    // DecimalShape wants a digit.
    if (text[0] == '+') text.remove_prefix(1);
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A float text such as "1e39" has a good shape but fails here with an out-of-range error.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> ParseInteger(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text[0] == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would lose its plus and read as -5.
        if (!text.empty() && text[0] == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Leftover characters count as failure: "12.5" reads 12 and stops at the point.
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

float Round(float value) {
    return std::nearbyint(value);
}  // the default mode rounds half to even
int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
// -2.5 goes to -3 here, but to -2 in CeilToInt and TruncateToInt.
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}
int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}
int TruncateToInt(float value) {
    return Saturate(std::trunc(value));
}

std::string ToText(float value) {
    return Shortest(value, 7);
}
std::string ToText(double value) {
    return Shortest(value, 15);
}
std::string ToText(int value) {
    return std::to_string(value);
}
std::string ToText(std::int64_t value) {
    return std::to_string(value);
}
std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseDecimal<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseDecimal<double>(text);
}
std::optional<int> ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // `word` must be in lower case, since only the letters of the text are folded.
    auto same = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (same("true")) return true;
    if (same("false")) return false;
    return std::nullopt;
}

}  // namespace platform
