#include "platform/services/FirebaseAnalytics.h"

namespace platform::services::FirebaseAnalytics {

void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    AnalyticsLog::Record({"firebase", std::string(name), parameters});
}

}  // namespace platform::services::FirebaseAnalytics
