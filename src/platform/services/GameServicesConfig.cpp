#include "platform/services/GameServicesConfig.h"

#include <random>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"

namespace platform::services {

GameServicesConfig::GameServicesConfig(ConfigSource source, std::string cachePath, std::string playerIdPath)
    : source_(std::move(source)), cachePath_(std::move(cachePath)), playerIdPath_(std::move(playerIdPath)) {}

bool GameServicesConfig::IsReachable() const {
    return !Failures::Fails(Service::Network);
}

void GameServicesConfig::InitializeAsync(std::function<void(std::optional<std::string>)> done) {
    lifetime_.Post(
        [this, done] {
            std::optional<std::string> error;
            if (Failures::Fails(Service::Network))
                error = "The game services could not start: there is no connection.";
            else
                initialized_ = true;
            if (done) done(error);
        },
        "game services");
}

void GameServicesConfig::SignInAnonymouslyAsync(std::function<void(std::optional<std::string>)> done) {
    lifetime_.Post(
        [this, done] {
            std::optional<std::string> error;
            if (!initialized_) {
                error = "Sign-in needs the game services to be initialised first.";
            } else if (Failures::Fails(Service::Network)) {
                error = "Sign-in failed: there is no connection.";
            } else {
                auto kept = playerIdPath_.empty() ? std::nullopt : DataFolder::Read(playerIdPath_);
                if (kept && !kept->empty()) {
                    playerId_ = *kept;
                } else {
                    std::random_device rd;
                    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
                    playerId_.clear();
                    for (int i = 0; i < 28; ++i) playerId_ += alphabet[rd() % 62];
                    if (!playerIdPath_.empty()) DataFolder::WriteAtomically(playerIdPath_, playerId_);
                }
                signedIn_ = true;
            }
            if (done) done(error);
        },
        "game services");
}

void GameServicesConfig::FetchConfigs() {
    source_.Fetch(lifetime_.Guard<ConfigFetch>([this](ConfigFetch f) {
        ConfigResponse response;
        if (f.ok) {
            values_ = std::move(f.values);
            response = {ConfigRequestStatus::Success, ConfigOrigin::Remote};
            if (!cachePath_.empty()) DataFolder::WriteAtomically(cachePath_, nlohmann::json(values_).dump());
        } else {
            auto cached = cachePath_.empty() ? std::nullopt : DataFolder::Read(cachePath_);
            auto doc = cached ? nlohmann::json::parse(*cached, nullptr, false) : nlohmann::json();
            if (doc.is_object()) {
                values_.clear();
                for (const auto& [k, v] : doc.items())
                    if (v.is_string()) values_[k] = v.get<std::string>();
                response = {ConfigRequestStatus::Success, ConfigOrigin::Cached};
                Log::Warning(f.error + " Using the tester tuning of an earlier run.");
            } else {
                response = {ConfigRequestStatus::Failed, ConfigOrigin::Default};
                Log::Error(f.error);
            }
        }
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners) listener(response);
    }));
}

int GameServicesConfig::AddFetchCompleted(std::function<void(const ConfigResponse&)> listener) {
    listeners_.emplace(nextId_, std::move(listener));
    return nextId_++;
}

void GameServicesConfig::RemoveFetchCompleted(int id) {
    listeners_.erase(id);
}

std::string GameServicesConfig::GetJson(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

}  // namespace platform::services
