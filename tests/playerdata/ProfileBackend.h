#pragma once
// A fixture for tests of the persistence service on the real embedded backend: the services started on a fresh
// data folder with a fixed device id, polled every frame, and helpers that put values into the backend, read back
// what it holds and count the writes it was sent.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/Failures.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "support/Frames.h"

namespace game::test {

class ProfileBackend : public platform::test::EngineTest {
protected:
    static constexpr const char* kDevice = "device-under-test";

    ProfileBackend() {
        namespace services = platform::services;
        services::ServiceSettings settings;
        settings.dataDir = folder.File("data");
        settings.deviceId = kDevice;
        settings.fixedPlayerId = "TESTPLAYER";
        EXPECT_TRUE(services::Start(settings));
        poll = platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });
        listener = platform::Log::AddListener([this](const platform::LogLine& line) { logs.push_back(line); });
    }
    ~ProfileBackend() override {
        platform::Log::RemoveListener(listener);
        platform::Engine::RemoveSystem(poll);
        platform::services::Failures::Reset();
        platform::services::Shutdown();
    }

    platform::services::EmbeddedBackend& Embedded() {
        return dynamic_cast<platform::services::EmbeddedBackend&>(platform::services::Backend());
    }
    /// Puts a value into this device's account, making the account.
    void Store(const std::string& key, const std::string& value) { ASSERT_TRUE(Embedded().Seed(kDevice, key, value)); }

    /// Runs frames until `done` holds, at most `limit` of them.
    static void RunUntil(const std::function<bool()>& done, int limit = 30) {
        for (int i = 0; i < limit && !done(); ++i) platform::test::Frame();
    }

    /// Initialises `persistence` and waits for the answer.
    std::optional<PlayerPersistenceInitResult> InitAndWait(IPlayerPersistence& persistence) {
        std::optional<PlayerPersistenceInitResult> result;
        persistence.Init([&](PlayerPersistenceInitResult r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        return result;
    }

    /// Everything the account holds now, after the changes made so far were saved.
    platform::services::UserData Held() {
        platform::test::Frame();  // the frame's save goes out first
        std::optional<platform::services::UserData> data;
        platform::services::Backend().LoginWithAndroidDeviceID(kDevice, false, nullptr, nullptr);
        platform::services::Backend().GetUserData([&](const platform::services::UserData& d) { data = d; }, nullptr);
        RunUntil([&] { return data.has_value(); });
        return data.value_or(platform::services::UserData{});
    }

    int Requests(const std::string& name) const {
        int n = 0;
        for (const std::string& sent : platform::services::Backend().RequestLog()) n += sent == name;
        return n;
    }

    /// How many lines of `level` hold `text`.
    int Logged(platform::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& line : logs) n += line.level == level && line.text.find(text) != std::string::npos;
        return n;
    }

    platform::services::TempFolder folder;
    std::vector<platform::LogLine> logs;

private:
    int poll = 0;
    int listener = 0;
};

}  // namespace game::test
