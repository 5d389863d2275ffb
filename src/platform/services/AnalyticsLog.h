#pragma once
// Where the four analytics services send their calls: each call becomes one JSON line of `analytics.jsonl` in
// the data folder, {"service", "name", "parameters"}, with the parameters in the order given and their types
// kept (text, whole number, decimal). Nothing leaves the machine and no name is checked. The file starts afresh
// once it would pass its size cap; the previous one is kept as `analytics.jsonl.1`.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::services {

/// A parameter value as the services type it: text, 64-bit whole number, or 64-bit decimal.
using AnalyticsValue = std::variant<std::string, std::int64_t, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

struct AnalyticsLine {
    std::string service;  // "firebase", "gameanalytics", "facebook", "kochava"
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

namespace AnalyticsLog {

/// Appends to `path` from now on (created 0600). Before Open, lines only reach the listeners.
void Open(const std::string& path, std::uintmax_t maxBytes = 16u << 20);
void Close();

/// Records one call. Never fails: a file that cannot be written is logged once and skipped.
void Record(const AnalyticsLine& line);

/// The JSON text of one line, as written.
std::string ToJson(const AnalyticsLine& line);

/// Every line recorded from now on (the test driver counts events with it). Returns an id for RemoveListener.
int AddListener(std::function<void(const AnalyticsLine&)> listener);
void RemoveListener(int id);

}  // namespace AnalyticsLog
}  // namespace platform::services
