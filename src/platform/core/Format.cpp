/*
 * Expands placeholder patterns and turns each argument into text. FormatArgs finds the
 * placeholders and hands each one to FormatArg::ToString, which picks a formatter by the type
 * held. Numbers reach FormatAny, which tries a letter pattern in Standard first and falls back to
 * the custom sections of Custom. Except for plain text and hexadecimal, both get their digits from
 * a Decimal that is already rounded and shifted for percent, so grouping, padding and signs are
 * string work only. No state is kept between calls.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/core/Numbers.h"

namespace platform {
namespace {

// A number as exact decimal text: sign, integer digits (no leading zeros, may be empty for zero) and fraction.
struct Decimal {
    // Taken from the input before rounding, so it can be true while all digits are zero; check
    // IsZero before printing a minus.
    bool negative = false;
    std::string integer;
    std::string fraction;

    // Looks at the rounded digits, not the original value; empty strings count as zero.
    bool IsZero() const {
        return integer.find_first_not_of('0') == std::string::npos &&
               fraction.find_first_not_of('0') == std::string::npos;
    }
};

// More decimals than a double can use; also keeps the fixed text of the largest double within its buffer.
constexpr int MaxDecimals = 60;

// The value times 10^shift, rounded half to even at `decimals` places.
Decimal FromDouble(double value, int decimals, int shift) {
    // With this cap and a shift of at most 6, the longest text is 309 integer digits, a point and
    // 66 decimals: 376 characters, which fits the buffer of 400.
    decimals = std::min(decimals, MaxDecimals);
    Decimal d;
    d.negative = std::signbit(value);
    value = std::fabs(value);
    char buffer[400];
    // Rounds once, at the place that will be last after the shift. Multiplying by 100 first would
    // add a binary rounding error of its own.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals + shift);
    if (result.ec != std::errc()) return FromDouble(0, decimals, 0);  // cannot happen within the caps below
    std::string text(buffer, result.ptr);
    std::size_t point = text.find('.');
    std::string digits = point == std::string::npos ? text : text.substr(0, point) + text.substr(point + 1);
    // Moves the decimal point right by `shift` digits. For 0.153 with one decimal and shift 2 the
    // text is "0.153", the digits "0153" and the length 1 + 2 = 3, giving "015" and "3", so 15.3.
    std::size_t integerLength = (point == std::string::npos ? text.size() : point) + shift;
    d.integer = digits.substr(0, integerLength);
    d.fraction = digits.substr(integerLength);
    // For all zeros the search returns npos, and the min turns that into erasing the whole string,
    // which leaves the empty integer that stands for zero.
    d.integer.erase(0, std::min(d.integer.find_first_not_of('0'), d.integer.size()));
    return d;
}

Decimal FromInteger(std::int64_t value, int decimals, int shift) {
    decimals = std::min(decimals, MaxDecimals);
    Decimal d;
    d.negative = value < 0;
    // Negating as unsigned is defined even for the smallest int64, whose magnitude does not fit in
    // a signed one.
    std::uint64_t magnitude = d.negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    // The shift appends zeros, so 5 as a percentage becomes "500". Zero must stay empty, or it
    // would turn into "00".
    d.integer = magnitude == 0 ? "" : std::to_string(magnitude) + std::string(static_cast<std::size_t>(shift), '0');
    d.fraction = std::string(static_cast<std::size_t>(decimals), '0');
    return d;
}

std::string Group(const std::string& integer) {
    std::string out;
    for (std::size_t i = 0; i < integer.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: "1234567" gets one with 6
        // and one with 3 left, giving "1,234,567".
        if (i > 0 && (integer.size() - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// Either kind of number, so that integers keep every digit.
struct Number {
    bool isInteger;
    std::int64_t integer;
    double value;

    Decimal Digits(int decimals, int shift) const {
        return isInteger ? FromInteger(integer, decimals, shift) : FromDouble(value, decimals, shift);
    }
    bool Negative() const { return isInteger ? integer < 0 : value < 0; }
    bool Zero() const { return isInteger ? integer == 0 : value == 0; }
};

// Drops the minus when rounding left only zeros: -0.004 with F2 gives "0.00".
std::string Signed(const Decimal& d, std::string body) {
    return (d.negative && !d.IsZero() ? "-" : "") + body;
}

// Handles one letter followed by up to two digits. Returning nothing means the pattern is not of
// that form, and FormatAny then reads it as a custom one.
std::optional<std::string> Standard(const Number& n, std::string_view pattern) {
    if (pattern.empty() || pattern.size() > 3 || !std::isalpha(static_cast<unsigned char>(pattern[0])))
        return std::nullopt;
    // -1 means no precision was written, which differs from 0: "F" prints two decimals, "F0" none
    // and no point.
    int precision = -1;
    if (pattern.size() > 1) {
        precision = 0;
        for (char c : pattern.substr(1)) {
            if (c < '0' || c > '9') return std::nullopt;
            precision = precision * 10 + (c - '0');
        }
    }
    auto fixed = [&](int decimals, int shift, bool grouped) {
        Decimal d = n.Digits(decimals, shift);
        std::string integer = d.integer.empty() ? "0" : d.integer;
        std::string body = grouped ? Group(integer) : integer;
        if (decimals > 0) body += "." + d.fraction;
        return Signed(d, body);
    };
    switch (std::toupper(static_cast<unsigned char>(pattern[0]))) {
        case 'F': return fixed(precision < 0 ? 2 : precision, 0, false);
        case 'N': return fixed(precision < 0 ? 2 : precision, 0, true);
        case 'P': return fixed(precision < 0 ? 2 : precision, 2, false) + "%";
        case 'D':
            if (n.isInteger) {
                Decimal d = n.Digits(0, 0);
                std::string digits = d.integer.empty() ? "0" : d.integer;
                // The sign is not part of `digits`, so it does not use up a place: -5 with D3
                // gives "-005".
                if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
                return Signed(d, digits);
            }
            [[fallthrough]];
        case 'G':
        case 'R':
            if (n.isInteger) return ToText(n.integer);
            if (precision > 0) {
                char buffer[64];
                auto r = std::to_chars(buffer, buffer + sizeof buffer, n.value, std::chars_format::general, precision);
                // Rounds to the significant digits, then reads the result back so that ToText
                // chooses the spelling: 1234.5 with G3 becomes "1.23e+03", then the value 1230.
                return ToText(std::strtod(std::string(buffer, r.ptr).c_str(), nullptr));
            }
            return ToText(n.value);
        case 'X':
            if (n.isInteger) {
                char buffer[32];
                // Negative numbers print as 64-bit two's complement, so -1 gives sixteen f digits
                // even if the argument began as an int.
                auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(n.integer), 16);
                std::string digits(buffer, r.ptr);
                if (pattern[0] == 'X')
                    for (char& c : digits) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
                return digits;
            }
            return ToText(n.value);
        default: return std::nullopt;
    }
}

// Splits a custom pattern into its sections at unquoted ';'.
std::vector<std::string_view> Sections(std::string_view pattern) {
    // Ends up with at least one section, possibly empty, which FormatAny relies on when it reads
    // the first.
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    char quote = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '\\') {
            ++i;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

// Formats with one section, scanned twice: first to learn how many digits to ask for, then to
// place the literals. Both scans must skip quotes and escapes alike. `dropSign` is for sections
// that show the sign themselves, so -5 under "(0)" gives "(5)".
std::string Custom(const Number& n, std::string_view section, bool dropSign) {
    // First pass: the shape of the number part.
    int integerPlaces = 0, minInteger = 0, maxDecimals = 0, minDecimals = 0, percent = 0;
    bool grouped = false, seenPoint = false, seenZero = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            std::size_t end = section.find(c, i + 1);
            i = end == std::string_view::npos ? section.size() : end;
        } else if (c == '0' || c == '#') {
            if (seenPoint) {
                ++maxDecimals;
                // The last '0' after the point sets the minimum, so "0.#0" needs two decimals,
                // while "0.0#" needs one and allows two.
                if (c == '0') minDecimals = maxDecimals;
            } else {
                ++integerPlaces;
                if (c == '0') seenZero = true;
                // From the first '0' on, '#' counts as a required digit too: "#0#" pads to two
                // digits.
                if (seenZero) ++minInteger;
            }
        } else if (c == '.') {
            seenPoint = true;
        } else if (c == ',' && !seenPoint && integerPlaces > 0) {
            grouped = true;
        } else if (c == '%') {
            ++percent;
        }
    }
    // Each '%' moves the point two places, and the cap of three keeps the shift within what
    // FromDouble's buffer allows. The '%' itself is copied in the second pass as a literal.
    Decimal d = n.Digits(maxDecimals, 2 * std::min(percent, 3));
    std::string fraction = d.fraction;
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0') fraction.pop_back();
    std::string integer = d.integer;
    // Pads before grouping so that the added zeros get commas as well: 12 under "0,000" gives
    // "0,012".
    if (static_cast<int>(integer.size()) < minInteger) integer.insert(0, minInteger - integer.size(), '0');
    if (grouped) integer = Group(integer);
    std::string number = integer;
    if (!fraction.empty()) number += "." + fraction;

    // Second pass: literals before the first placeholder, the number, then the rest of the literals.
    std::string before, after;
    bool placed = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        std::string* out = placed ? &after : &before;
        if (c == '\\') {
            if (i + 1 < section.size()) *out += section[++i];
        } else if (c == '\'' || c == '"') {
            std::size_t end = section.find(c, i + 1);
            if (end == std::string_view::npos) end = section.size();
            *out += section.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '0' || c == '#' || c == '.' || (c == ',' && integerPlaces > 0)) {
            placed = true;
        } else {
            *out += c;
        }
    }
    // The minus goes ahead of the leading literals: -5 under "$0" gives "-$5".
    std::string sign = !dropSign && d.negative && !d.IsZero() ? "-" : "";
    return sign + before + number + after;
}

std::string FormatAny(const Number& n, std::string_view pattern) {
    if (auto standard = Standard(n, pattern)) return *standard;
    std::vector<std::string_view> sections = Sections(pattern);
    if (sections.size() == 1) return Custom(n, sections[0], false);
    // Tests the value before rounding, so 0.001 under "0;-0;none" uses the first section and
    // prints "0", not "none".
    if (n.Zero() && sections.size() >= 3) return Custom(n, sections[2], true);
    // At least two sections exist by now. An empty negative section falls back to the first one
    // and keeps the minus.
    if (n.Negative()) return sections[1].empty() ? Custom(n, sections[0], false) : Custom(n, sections[1], true);
    return Custom(n, sections[0], false);
}

std::string FormatDate(DateTime date, std::string_view pattern) {
    // A lone letter is a shorthand for a whole pattern, so "d" prints the full date, not the day
    // of the month; any other pattern goes to DateTime as it is.
    if (pattern.size() == 1) {
        switch (pattern[0]) {
            case 'd': return date.ToString("MM/dd/yyyy");
            case 'D': return date.ToString("dddd, dd MMMM yyyy");
            case 't': return date.ToString("HH:mm");
            case 'T': return date.ToString("HH:mm:ss");
            case 'g': return date.ToString("MM/dd/yyyy HH:mm");
            case 'G': return date.ToString("MM/dd/yyyy HH:mm:ss");
            case 's': return date.ToString("yyyy-MM-ddTHH:mm:ss");
            // Converted first because the pattern ends in a zone mark, and the time printed must
            // agree with it.
            case 'u': return date.ToUniversalTime().ToString("yyyy-MM-dd HH:mm:ssZ");
            case 'o':
            case 'O': return date.ToString("yyyy-MM-ddTHH:mm:ss.fffffffK");
            default: break;
        }
    }
    return date.ToString(pattern);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    // Infinity and NaN have no digits for FromDouble to split; their short text would make its
    // substr throw once a percent shift is added.
    if (!std::isfinite(value)) return ToText(value);
    return FormatAny({false, 0, value}, pattern);
}

// Kept apart from the double overload because a double cannot hold every integer above 2^53.
std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    return FormatAny({true, value, 0}, pattern);
}

std::string FormatArg::ToString(std::string_view pattern) const {
    struct Visitor {
        std::string_view pattern;
        std::string operator()(std::int64_t v) const { return pattern.empty() ? ToText(v) : FormatNumber(v, pattern); }
        std::string operator()(float v) const {
            // Widening to double is exact, so a pattern shows the float's true binary value: 0.1f
            // with F10 gives "0.1000000015".
            return pattern.empty() || !std::isfinite(v) ? ToText(v) : FormatNumber(static_cast<double>(v), pattern);
        }
        std::string operator()(double v) const { return pattern.empty() ? ToText(v) : FormatNumber(v, pattern); }
        std::string operator()(bool v) const { return ToText(v); }
        std::string operator()(std::string_view v) const { return std::string(v); }
        std::string operator()(DateTime v) const { return FormatDate(v, pattern); }
        std::string operator()(TimeSpan v) const { return v.ToString(pattern == "c" ? std::string_view{} : pattern); }
    };
    return std::visit(Visitor{pattern}, value_);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        // "}}" prints one brace, and a single '}' is copied too.
        if (c == '}') {
            out += c;
            if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        std::string_view inside = pattern.substr(i + 1, close - i - 1);
        std::string_view argPattern;
        // The colon is split off before the comma is looked for, so the comma in "{0:#,##0}" stays
        // in the pattern and is not taken for a width. Only the first colon counts, which keeps
        // "HH:mm" whole.
        if (std::size_t colon = inside.find(':'); colon != std::string_view::npos) {
            argPattern = inside.substr(colon + 1);
            inside = inside.substr(0, colon);
        }
        int width = 0;
        if (std::size_t comma = inside.find(','); comma != std::string_view::npos) {
            auto parsed = ParseInt(inside.substr(comma + 1));
            inside = inside.substr(0, comma);
            if (!parsed) inside = {};  // not a placeholder
            width = parsed.value_or(0);
        }
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
        // The index must fill the whole space: from_chars skips no blanks and takes no minus for
        // an unsigned type, so "{ 0}" and "{-1}" are copied unchanged.
        bool valid = !inside.empty() && ec == std::errc() && end == inside.data() + inside.size();
        if (!valid || index >= args.size()) {
            out += pattern.substr(i, close - i + 1);
        } else {
            std::string text = args[index].ToString(argPattern);
            // Width counts bytes, not characters, and never cuts: 42 under "{0,5}" gets three
            // spaces in front, under "{0,-5}" three behind.
            std::size_t pad = static_cast<std::size_t>(width < 0 ? -width : width);
            if (text.size() < pad && width > 0) out.append(pad - text.size(), ' ');
            out += text;
            if (text.size() < pad && width < 0) out.append(pad - text.size(), ' ');
        }
        // Resumes after the placeholder; braces inside the argument's own text are not expanded
        // again.
        i = close;
    }
    return out;
}

std::string ReplaceDigitRuns(std::string_view text, std::string_view replacement) {
    std::string out;
    // No step in the loop header, as both branches advance `i` themselves.
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] >= '0' && text[i] <= '9') {
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
            out += replacement;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string DeviceDateTimeText(DateTime value) {
    return value.ToString("MM/dd/yyyy HH:mm:ss");
}

// The text carries no zone, so the caller's `kind` is what the result gets. The pattern must stay
// equal to the one in DeviceDateTimeText, or saved texts no longer parse.
std::optional<DateTime> ParseDeviceDateTime(std::string_view text, DateKind kind) {
    return DateTime::ParseExact(text, "MM/dd/yyyy HH:mm:ss", kind);
}

}  // namespace platform
