#pragma once
// The bounds that tuned prices, amounts and durations are held to once their tuning is read: anything a designer
// could mean, with room to spare, and no more than the game's whole-number sums and calendar can carry. A number
// outside them is refused like a value of the wrong type, naming the key and the place.

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/json/Error.h"

namespace game {

inline constexpr double kMaxTunedPrice = 100'000'000;
inline constexpr double kMaxTunedAmount = 100'000'000;
inline constexpr double kMaxTunedHours = 24.0 * 366 * 10;
inline constexpr double kMaxTunedDays = 366.0 * 100;

/// Throws platform::json::Error "KEY: PLACE: expected a number from MIN to MAX, got VALUE" when `value` is outside.
inline void CheckTunedRange(std::string_view key, const std::string& place, double value, double min, double max) {
    if (value >= min && value <= max) return;
    auto text = [](double n) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.10g", n);
        return std::string(buffer);
    };
    throw platform::json::Error(std::string(key) + ": " + place + ": expected a number from " + text(min) + " to " +
                                text(max) + ", got " + text(value));
}

/// Checks a table of upgrade prices (rows with GoldCost and ScrollCost) keyed by level or tier.
template <class Table>
void CheckUpgradeCosts(const Table& table, std::string_view key) {
    for (const auto& [step, cost] : table) {
        CheckTunedRange(key, std::to_string(step) + ".GoldCost", cost.GoldCost, 0, kMaxTunedPrice);
        CheckTunedRange(key, std::to_string(step) + ".ScrollCost", cost.ScrollCost, 0, kMaxTunedPrice);
    }
}

}  // namespace game
