#pragma once
// The testers' remote configuration, shaped like a game-services remote config: reachability, service
// initialisation, anonymous sign-in with a player id kept on the device, environment and custom user id, a fetch
// whose completion reports its status and the origin of the values (fetched now, cached from an earlier run, or
// defaults), and the JSON text of a key ("{}" when absent). It reads the tester source. A successful fetch is
// kept in the data folder, so that a later failed fetch falls back to it with origin Cached.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/services/ConfigSource.h"
#include "platform/services/Lifetime.h"

namespace platform::services {

enum class ConfigRequestStatus { None, Failed, Success, Pending };
enum class ConfigOrigin { Default, Cached, Remote };

struct ConfigResponse {
    ConfigRequestStatus status = ConfigRequestStatus::None;
    ConfigOrigin origin = ConfigOrigin::Default;
};

class GameServicesConfig {
public:
    /// `cachePath` and `playerIdPath` are files in the data folder.
    GameServicesConfig(ConfigSource source, std::string cachePath, std::string playerIdPath);

    /// Whether the network can be reached (false under the `network` switch).
    bool IsReachable() const;
    /// `done` gets an error text, or none on success.
    void InitializeAsync(std::function<void(std::optional<std::string> error)> done);
    bool IsSignedIn() const { return signedIn_; }
    void SignInAnonymouslyAsync(std::function<void(std::optional<std::string> error)> done);
    /// The anonymous player id; empty until signed in.
    const std::string& PlayerId() const { return playerId_; }

    void SetEnvironmentID(std::string id) { environment_ = std::move(id); }
    void SetCustomUserID(std::string id) { customUserId_ = std::move(id); }
    const std::string& EnvironmentID() const { return environment_; }
    const std::string& CustomUserID() const { return customUserId_; }

    /// Starts a fetch; every fetch-completed listener hears its response on a later frame.
    void FetchConfigs();
    int AddFetchCompleted(std::function<void(const ConfigResponse&)> listener);
    void RemoveFetchCompleted(int id);

    /// The key's JSON text from the last fetch; `fallback` when absent.
    std::string GetJson(const std::string& key, const std::string& fallback = "{}") const;

private:
    ConfigSource source_;
    std::string cachePath_, playerIdPath_;
    bool initialized_ = false, signedIn_ = false;
    std::string playerId_, environment_, customUserId_;
    ConfigValues values_;
    std::map<int, std::function<void(const ConfigResponse&)>> listeners_;
    int nextId_ = 1;
    Lifetime lifetime_;
};

}  // namespace platform::services
