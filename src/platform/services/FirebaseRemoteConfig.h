#pragma once
// The players' remote configuration, shaped like Firebase Remote Config: a dependency check, a fetch with a cache
// age whose task ends done, faulted or cancelled, the last fetch's status, failure reason and times, activation,
// and the text of a key ("" when absent). Fetched values wait until activated. Every answer arrives on a later
// frame; a fetch fails under the `config` or `network` switch, and a faulted fetch reports Failure.

#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/TimeSpan.h"
#include "platform/services/ConfigSource.h"
#include "platform/services/Lifetime.h"

namespace platform::services {

enum class DependencyStatus { Available, UnavailableOther };
enum class FetchTaskStatus { Done, Faulted, Cancelled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct RemoteConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;         // UTC; the last successful fetch
    DateTime throttledEndTime;  // UTC; never throttled here
};

class FirebaseRemoteConfig {
public:
    explicit FirebaseRemoteConfig(ConfigSource source);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    /// Fetches unless the last successful fetch is younger than `cacheExpiration`.
    void FetchAsync(TimeSpan cacheExpiration, std::function<void(FetchTaskStatus)> done);
    const RemoteConfigInfo& Info() const { return info_; }
    /// Makes the fetched values current; `done` tells whether anything was waiting.
    void ActivateAsync(std::function<void(bool activated)> done);
    std::string GetString(const std::string& key) const;

    /// Why the last fetch failed, in one sentence; empty after a success.
    const std::string& LastError() const { return lastError_; }

private:
    ConfigSource source_;
    RemoteConfigInfo info_;
    ConfigValues fetched_, active_;
    bool waiting_ = false;
    bool everFetched_ = false;
    std::string lastError_;
    Lifetime lifetime_;
};

}  // namespace platform::services
