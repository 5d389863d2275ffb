#include "platform/services/GameAnalytics.h"

#include <charconv>

#include "platform/services/AnalyticsLog.h"

namespace platform::services::GameAnalytics {
namespace {

bool initialized = false;

void Send(const char* name, std::vector<AnalyticsParameter> parameters) {
    AnalyticsLog::Record({"gameanalytics", name, std::move(parameters)});
}

// A float as the decimal it reads as (0.1f is 0.1, not 0.100000001).
double Widen(float value) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    double out = 0;
    std::from_chars(buf, end, out);
    return out;
}

const char* Name(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "Start";
        case ProgressionStatus::Complete: return "Complete";
        case ProgressionStatus::Fail: return "Fail";
    }
    return "Undefined";
}
const char* Name(ResourceFlow f) {
    return f == ResourceFlow::Source ? "Source" : "Sink";
}
const char* Name(AdAction a) {
    static const char* names[] = {"Clicked", "Show", "FailedShow", "RewardReceived", "Request", "Loaded"};
    return names[static_cast<int>(a)];
}
const char* Name(AdType t) {
    static const char* names[] = {"Video", "RewardedVideo", "Playable", "Interstitial", "OfferWall", "Banner"};
    return names[static_cast<int>(t)];
}

}  // namespace

void Initialize() {
    initialized = true;
    Send("Initialize", {});
}

bool IsInitialized() {
    return initialized;
}

void SetCustomDimension01(const std::string& dimension) {
    Send("SetCustomDimension01", {{"dimension", dimension}});
}

void AddDesignEvent(const std::string& eventId, const std::map<std::string, std::string>& fields) {
    std::vector<AnalyticsParameter> p{{"eventId", eventId}};
    for (const auto& [k, v] : fields) p.push_back({"fields." + k, v});
    Send("AddDesignEvent", std::move(p));
}

void AddDesignEvent(const std::string& eventId, double value) {
    Send("AddDesignEvent", {{"eventId", eventId}, {"value", value}});
}

void AddProgressionEvent(ProgressionStatus status, const std::string& progression01, const std::string& progression02,
                         const std::string& progression03) {
    std::vector<AnalyticsParameter> p{
        {"status", std::string(Name(status))}, {"progression01", progression01}, {"progression02", progression02}};
    if (!progression03.empty()) p.push_back({"progression03", progression03});
    Send("AddProgressionEvent", std::move(p));
}

void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                      const std::string& itemId) {
    Send("AddResourceEvent", {{"flow", std::string(Name(flow))},
                              {"currency", currency},
                              {"amount", Widen(amount)},
                              {"itemType", itemType},
                              {"itemId", itemId}});
}

void AddBusinessEventGooglePlay(const std::string& currency, int amount, const std::string& itemType,
                                const std::string& itemId, const std::string& cartType, const std::string& receipt,
                                const std::string& signature) {
    Send("AddBusinessEventGooglePlay", {{"currency", currency},
                                        {"amount", std::int64_t{amount}},
                                        {"itemType", itemType},
                                        {"itemId", itemId},
                                        {"cartType", cartType},
                                        {"receipt", receipt},
                                        {"signature", signature}});
}

void AddAdEvent(AdAction action, AdType adType, const std::string& adSdkName, const std::string& adPlacement) {
    Send("AddAdEvent", {{"action", std::string(Name(action))},
                        {"adType", std::string(Name(adType))},
                        {"adSdkName", adSdkName},
                        {"adPlacement", adPlacement}});
}

}  // namespace platform::services::GameAnalytics
