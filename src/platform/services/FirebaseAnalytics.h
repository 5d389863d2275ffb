#pragma once
// The stand-in for Firebase analytics: logs an event with an ordered list of typed parameters. Standard event and
// parameter names are plain texts here. Every call is one line of the analytics log.

#include <string_view>
#include <vector>

#include "platform/services/AnalyticsLog.h"

namespace platform::services::FirebaseAnalytics {

void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters = {});

}  // namespace platform::services::FirebaseAnalytics
