// One whole frame of the main menu, without drawing: a returning player's menu on the embedded services, once
// start-up has finished.

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "content/Content.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace {

namespace fs = std::filesystem;
namespace services = platform::services;

void FrameMenu(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "brindlecove-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards pattern holds the name of the folder it
    // made.
    const std::string folder = ::mkdtemp(pattern.data()) ? pattern : std::string();
    services::ServiceSettings settings;
    settings.dataDir = folder + "/data";
    settings.tuning = content::DataFolder() + "/tuning";
    settings.deviceId = "bench-device";
    settings.fixedPlayerId = "BENCHPLAYER";
    if (!services::Start(settings)) {
        state.SkipWithError("the services did not start");
        return;
    }
    // The settings name no hosted backend, so the embedded one is expected; a cast to a reference
    // throws if it is another type.
    auto& backend = dynamic_cast<services::EmbeddedBackend&>(services::Backend());
    // These flags must be stored before the first scene loads the profile, under the same device
    // id as in the settings. They make the player a returning one.
    for (const char* key : {"HasCompletedTutorial", "HasCompletedEquipAndUpgradeTutorialCompleted",
                            "HasCompletedTalentUpgradeTutorialCompleted", "HasCompletedPlaystyleTutorialCompleted",
                            "HasSeenDiscordScreen"})
        backend.Seed("bench-device", key, "True");
    platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });
    content::RegisterAll();
    platform::SceneManager::Load("UIBuildScene");
    // Start-up, then a few seconds of the menu, so every wait of its screens is over.
    for (int i = 0; i < 600 && !game::ProfileManager::PlayerChallengesLoaded; ++i) platform::Engine::Frame(1.0 / 60);
    for (int i = 0; i < 300; ++i) platform::Engine::Frame(1.0 / 60);
    // After SkipWithError the timed loop runs no iterations, but the clean-up below still does.
    if (!game::ProfileManager::PlayerChallengesLoaded) state.SkipWithError("start-up did not finish");
    for (auto _ : state) platform::Engine::Frame(1.0 / 60);
    platform::Engine::Shutdown();
    game::ProfileManager::PlayerPersistence.reset();
    // The services are shut down before their data folder is deleted, since they may still write
    // to it.
    services::Shutdown();
    std::error_code ec;
    fs::remove_all(folder, ec);
}
BENCHMARK(FrameMenu)->Name("Frame/Menu");

}  // namespace
