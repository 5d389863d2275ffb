/*
 * Runs the game-services configuration from sign-in to reading values. InitializeRemoteConfigAsync
 * turns the service's callbacks into awaited steps, SetEnviorment chooses whose values are asked
 * for, and FetchData starts a request whose completion arrives in ApplyRemoteSettings. That
 * handler raises the two events, after which ReadFetched can serve the new values. The environment
 * and user id are set on the shared service, so they must be in place before the fetch they are
 * meant for.
 */
#include "foundation/config/GameServicesBackend.h"

#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/json/Enum.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// One asynchronous answer of the service: done once the callback ran, with its error if any.
struct Answer {
    bool done = false;
    std::optional<std::string> error;
};

}  // namespace

GameServicesBackend::~GameServicesBackend() {
    // The subscription's handler captures this object, so it has to go first; 0 means FetchData
    // never subscribed. The service is not touched once the platform services are no longer
    // started.
    if (subscription_ != 0 && platform::services::Started()) {
        platform::services::GameServices().RemoveFetchCompleted(subscription_);
    }
}

void GameServicesBackend::LoadConfig(std::function<void()> onComplete) {
    (void)onComplete;
    platform::Log::Info("Game Services Remote Config Backend");
}

platform::Task<> GameServicesBackend::InitializeRemoteConfigAsync() {
    auto& service = platform::services::GameServices();
    // Held jointly with the callback, which may run after this routine has been dropped.
    auto initialised = std::make_shared<Answer>();
    service.InitializeAsync([initialised](std::optional<std::string> error) {
        initialised->error = std::move(error);
        initialised->done = true;
    });
    const Answer* first = initialised.get();
    co_await platform::Until([first] { return first->done; });
    // Rethrown here, in the routine, so that the error faults the task instead of escaping inside
    // the service's callback.
    if (initialised->error) throw std::runtime_error(*initialised->error);
    if (!service.IsSignedIn()) {
        auto signedIn = std::make_shared<Answer>();
        service.SignInAnonymouslyAsync([signedIn](std::optional<std::string> error) {
            signedIn->error = std::move(error);
            signedIn->done = true;
        });
        const Answer* second = signedIn.get();
        co_await platform::Until([second] { return second->done; });
        if (signedIn->error) throw std::runtime_error(*signedIn->error);
    }
}

void GameServicesBackend::SetEnviorment(EnviormentType type) {
    const std::string name(platform::json::EnumName(type));
    // A value without a name is logged as its number.
    platform::Log::Info(platform::Format("Fetching Remote Config environment <color=yellow>{0}</color>",
                                         name.empty() ? std::to_string(static_cast<int>(type)) : name));
    auto& service = platform::services::GameServices();
    service.SetCustomUserID(ProfileManager::ActualDeviceId());
    switch (type) {
        case EnviormentType::Development: service.SetEnvironmentID(DevelopmentEnviorment); break;
        default: platform::Log::Info(platform::Format("Case Not Handled for {0}", static_cast<int>(type))); break;
    }
}

void GameServicesBackend::FetchData(std::function<void()> onCompleteAction,
                                    std::function<void(const Response&)> onFetchCompletedResponce) {
    // Clearing before adding keeps callbacks from piling up over repeated fetches. They are not
    // tied to one request: if fetch B starts before fetch A completes, A's success runs B's
    // callbacks, and B's success runs them again.
    OnFetchCompleted.Clear();
    if (onCompleteAction) OnFetchCompleted.Add(std::move(onCompleteAction));
    OnFetchCompletedResponce.Clear();
    if (onFetchCompletedResponce) OnFetchCompletedResponce.Add(std::move(onFetchCompletedResponce));
    auto& service = platform::services::GameServices();
    // Subscribed once per backend; a second handler would raise both events twice for each
    // response.
    if (subscription_ == 0) {
        subscription_ = service.AddFetchCompleted([this](const Response& response) { ApplyRemoteSettings(response); });
    }
    service.FetchConfigs();
}

void GameServicesBackend::ApplyRemoteSettings(const Response& response) {
    using platform::services::ConfigOrigin;
    // The callbacks stay registered after a failure, and nobody is told of it here.
    if (response.status != platform::services::ConfigRequestStatus::Success) return;
    switch (response.origin) {
        case ConfigOrigin::Remote:
            platform::Log::Info("New settings loaded this session; update values accordingly.");
            break;
        case ConfigOrigin::Cached:
            platform::Log::Info("No settings loaded this session; using cached values from a previous session.");
            break;
        case ConfigOrigin::Default:
            platform::Log::Info("No settings loaded this session; using default values.");
            break;
    }
    OnFetchCompleted.Raise();
    OnFetchCompletedResponce.Raise(response);
}

std::string GameServicesBackend::ReadFetched(const std::string& key) {
    // The fallback "{}" is the exact text LoadConfigFileRemoteConfig compares against to detect an
    // absent key, so the two must change together.
    return platform::services::GameServices().GetJson(key, "{}");
}

}  // namespace game
