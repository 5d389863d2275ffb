#pragma once
// The number rules that the game's arithmetic and text rely on. Decimals are 32-bit floats (the build keeps
// float expressions in float, with no fused multiply-add), rounding is half to even, and text is invariant:
// a '.' decimal point, no group separators, "True" and "False" for truth values.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Rounding to whole numbers. Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). The int forms
// saturate at the ends of the int range and give 0 for NaN, so outside data can never make them undefined.
float Round(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
/// Cuts toward zero, as a cast does, with the same saturation.
int TruncateToInt(float value);

/// The shortest text that reads back as the same float, cut to at most 7 significant digits, so that 15.000001f
/// prints "15" and 0.1f prints "0.1". Exponent form ("1E+15", "1E-05") beyond 15 integer digits or below 1e-4.
/// NaN is "NaN", infinities "Infinity" and "-Infinity"; negative zero prints "0".
std::string ToText(float value);
/// The same layout for doubles, with up to 15 significant digits.
std::string ToText(double value);
std::string ToText(int value);
std::string ToText(std::int64_t value);
std::string ToText(bool value);  // "True" / "False"

/// Invariant decimal text: blanks around, an optional sign, digits with an optional '.', an optional exponent.
/// Anything else (a comma, "inf", trailing letters, an empty text, a value beyond the float range) gives nothing.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// A 32-bit integer: blanks around and one sign allowed; a decimal point, letters or overflow give nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// "True" or "False" in any case, blanks around allowed.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace platform
