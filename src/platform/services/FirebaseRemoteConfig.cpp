#include "platform/services/FirebaseRemoteConfig.h"

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"

namespace platform::services {

FirebaseRemoteConfig::FirebaseRemoteConfig(ConfigSource source) : source_(std::move(source)) {}

void FirebaseRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    lifetime_.Post(
        [done] {
            if (done) done(DependencyStatus::Available);
        },
        "remote configuration");
}

void FirebaseRemoteConfig::FetchAsync(TimeSpan cacheExpiration, std::function<void(FetchTaskStatus)> done) {
    if (everFetched_ && DateTime::UtcNow() - info_.fetchTime < cacheExpiration) {
        lifetime_.Post(
            [done] {
                if (done) done(FetchTaskStatus::Done);
            },
            "remote configuration");
        return;
    }
    info_.lastFetchStatus = LastFetchStatus::Pending;
    source_.Fetch(lifetime_.Guard<ConfigFetch>([this, done](ConfigFetch f) {
        if (f.ok) {
            fetched_ = std::move(f.values);
            waiting_ = true;
            everFetched_ = true;
            info_.lastFetchStatus = LastFetchStatus::Success;
            info_.lastFetchFailureReason = FetchFailureReason::Invalid;
            info_.fetchTime = DateTime::UtcNow();
            lastError_.clear();
        } else {
            info_.lastFetchStatus = LastFetchStatus::Failure;
            info_.lastFetchFailureReason = FetchFailureReason::Error;
            if (lastError_ != f.error) Log::Error(f.error);
            lastError_ = f.error;
        }
        if (done) done(f.ok ? FetchTaskStatus::Done : FetchTaskStatus::Faulted);
    }));
}

void FirebaseRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    lifetime_.Post(
        [this, done] {
            bool activated = waiting_;
            if (waiting_) active_ = fetched_;
            waiting_ = false;
            if (done) done(activated);
        },
        "remote configuration");
}

std::string FirebaseRemoteConfig::GetString(const std::string& key) const {
    auto it = active_.find(key);
    return it == active_.end() ? std::string() : it->second;
}

}  // namespace platform::services
