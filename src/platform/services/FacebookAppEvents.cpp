#include "platform/services/FacebookAppEvents.h"

#include <charconv>

#include "platform/core/MainQueue.h"
#include "platform/services/AnalyticsLog.h"

namespace platform::services::FacebookAppEvents {
namespace {

bool initialized = false;

}  // namespace

bool IsInitialized() {
    return initialized;
}

void Init(std::function<void()> onInitialized) {
    AnalyticsLog::Record({"facebook", "Init", {}});
    MainQueue::Post(
        [onInitialized = std::move(onInitialized)] {
            initialized = true;
            if (onInitialized) onInitialized();
        },
        "facebook init");
}

void ActivateApp() {
    AnalyticsLog::Record({"facebook", "ActivateApp", {}});
}

void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                 const std::vector<std::pair<std::string, std::string>>& parameters) {
    std::vector<AnalyticsParameter> p;
    if (valueToSum) {
        char buf[32];
        auto end = std::to_chars(buf, buf + sizeof buf, *valueToSum).ptr;
        double wide = 0;
        std::from_chars(buf, end, wide);
        p.push_back({"valueToSum", wide});
    }
    for (const auto& [k, v] : parameters) p.push_back({k, v});
    AnalyticsLog::Record({"facebook", name, std::move(p)});
}

}  // namespace platform::services::FacebookAppEvents
