#pragma once
// A running engine with the outside services on a private data folder and a tuning folder of the test's own:
// Put writes a key for players (or for testers), Activate fetches and activates the players' values, and
// FetchTester starts the testers' backend and fetches its values.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/config/GameServicesBackend.h"
#include "platform/core/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"
#include "support/Frames.h"

namespace game::test {

class TuningFixture : public platform::test::EngineTest {
protected:
    TuningFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "brindlecove-tuning-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::create_directories(folder_ + "/tuning");
        listener_ = platform::Log::AddListener([this](const platform::LogLine& line) { lines.push_back(line); });
    }
    ~TuningFixture() override {
        platform::Log::RemoveListener(listener_);
        if (platform::services::Started()) platform::services::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    void Put(const std::string& key, const std::string& text, bool tester = false) {
        const std::string dir = folder_ + (tester ? "/tuning-tester" : "/tuning");
        std::filesystem::create_directories(dir);
        std::ofstream(dir + "/" + key + ".json") << text;
    }

    void StartServices() {
        platform::services::ServiceSettings settings;
        settings.dataDir = folder_ + "/data";
        settings.tuning = folder_ + "/tuning";
        settings.deviceId = "DEVICE-1";
        ASSERT_TRUE(platform::services::Start(settings));
        platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { platform::services::Update(); });
    }

    template <class F>
    void FramesUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) platform::test::Frame();
        ASSERT_TRUE(done());
    }

    /// Starts the services when needed, then fetches and activates the players' configuration.
    void Activate() {
        if (!platform::services::Started()) StartServices();
        bool fetched = false, activated = false;
        platform::services::Firebase().FetchAsync(platform::TimeSpan(), [&](auto) { fetched = true; });
        FramesUntil([&] { return fetched; });
        platform::services::Firebase().ActivateAsync([&](bool) { activated = true; });
        FramesUntil([&] { return activated; });
    }

    /// Starts the testers' backend and fetches its values through `backend`.
    void FetchTester(GameServicesBackend& backend) {
        if (!platform::services::Started()) StartServices();
        platform::Task<> start = backend.InitializeRemoteConfigAsync();
        FramesUntil([&] { return start.IsCompleted(); });
        start.Result();
        backend.SetEnviorment(GameServicesBackend::EnviormentType::Development);
        bool done = false;
        backend.FetchData([&] { done = true; }, nullptr);
        FramesUntil([&] { return done; });
    }

    std::vector<std::string> Texts(platform::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& line : lines)
            if (line.level == level) out.push_back(line.text);
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : lines)
            if (line.text == text) return true;
        return false;
    }

    std::vector<platform::LogLine> lines;

private:
    std::string folder_;
    int listener_ = 0;
};

}  // namespace game::test
