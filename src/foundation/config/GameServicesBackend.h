#pragma once
// The testers' remote configuration as a backend: started with an anonymous sign-in, pointed at an environment
// and the device's id, fetched, and read key by key. Each completed fetch is handled once; a fetch that does not
// succeed runs no callback, and a successful one runs the callbacks given to the latest FetchData, completion
// first, then the one that takes the response.

#include <functional>
#include <string>

#include "foundation/config/EnviormentType.h"
#include "foundation/config/IConfigBackend.h"
#include "foundation/config/RemoteConfigValue.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/services/GameServicesConfig.h"

namespace game {

class GameServicesBackend : public IConfigBackend {
public:
    using EnviormentType = game::EnviormentType;
    using Response = platform::services::ConfigResponse;

    /// The environment id of the development environment: a setting of the build.
    static inline const std::string DevelopmentEnviorment = "development";

    platform::Event<const Response&> OnFetchCompletedResponce;
    platform::Event<> OnFetchCompleted;

    // The user and app attributes that every fetch passes; they carry nothing.
    struct userAttributes {};
    struct appAttributes {};

    GameServicesBackend() = default;
    GameServicesBackend(const GameServicesBackend&) = delete;
    GameServicesBackend& operator=(const GameServicesBackend&) = delete;
    ~GameServicesBackend() override;

    void LoadConfig(std::function<void()> onComplete) override;
    /// Initialises the service and, when no player is signed in, signs in anonymously; faults on either error.
    platform::Task<> InitializeRemoteConfigAsync() override;
    void SetEnviorment(EnviormentType type);
    /// Replaces both callbacks (either may be empty) and starts a fetch.
    void FetchData(std::function<void()> onCompleteAction,
                   std::function<void(const Response&)> onFetchCompletedResponce);
    /// The completion handler of every fetch.
    void ApplyRemoteSettings(const Response& response);

    /// The key's value from the last fetch; a key it does not hold, or holds as {}, gives the type's default.
    template <class T>
    static RemoteConfigValue<T> LoadConfigFileRemoteConfig(const std::string& path, const T& container = T{},
                                                           bool debugLogs = false) {
        (void)container;
        (void)debugLogs;
        const std::string text = ReadFetched(path);
        if (text == "{}") {
            platform::Log::Info("Data is Null Did you Fetch Data Before This requerst?");
            return RemoteConfigValue<T>{};
        }
        return MapRemoteConfig<T>(text, path);
    }

    /// The fetched JSON text of `key`, "{}" when absent.
    static std::string ReadFetched(const std::string& key);

private:
    int subscription_ = 0;
};

}  // namespace game
