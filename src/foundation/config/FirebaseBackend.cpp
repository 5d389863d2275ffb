/*
 * Starts Firebase by waiting for its dependency check, and reads activated values by key. The
 * check's outcome decides whether FireBaseRef is set, while ReadActivated goes straight to the
 * service and does not consult that handle.
 */
#include "foundation/config/FirebaseBackend.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {

namespace {
const char* StatusName(platform::services::DependencyStatus status) {
    switch (status) {
        case platform::services::DependencyStatus::Available: return "Available";
        case platform::services::DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "Unknown";
}
}  // namespace

void FirebaseBackend::LoadConfig(std::function<void()> onComplete) {
    (void)onComplete;
    platform::Log::Info("Firebase Remote Config Backed");
}

platform::Task<> FirebaseBackend::InitializeRemoteConfigAsync() {
    platform::Log::Info("FireBase start");
    // Shared with the callback, so the slot it writes to exists even if this routine has ended
    // before the answer comes.
    auto result = std::make_shared<std::optional<platform::services::DependencyStatus>>();
    platform::services::Firebase().CheckAndFixDependencies(
        [result](platform::services::DependencyStatus status) { *result = status; });
    const auto* waiting = result.get();
    // An empty optional means no answer yet; any status, good or bad, ends the wait.
    co_await platform::Until([waiting] { return waiting->has_value(); });
    if (**result == platform::services::DependencyStatus::Available) {
        FireBaseRef = &platform::services::Firebase();
    } else {
        // A failed check is logged and the task still completes normally, leaving FireBaseRef as
        // it was.
        platform::Log::Error(
            platform::Format("Could not resolve all Firebase dependencies: {0}", StatusName(**result)));
    }
}

void FirebaseBackend::FetchData() {
    throw std::logic_error("FirebaseBackend.FetchData is not implemented");
}

std::string FirebaseBackend::ReadActivated(const std::string& key) {
    return platform::services::Firebase().GetString(key);
}

}  // namespace game
