// The real menu scene on the embedded services: how soon a returning player has a usable menu, and the loading
// screen's button out, which starts the profile's start-up again while the profile is not loaded and reloads the
// menu once it is.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "levelruns/GameManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/Failures.h"
#include "platform/services/Services.h"
#include "playerdata/ProfileManager.h"
#include "shell/LoadingScreen.h"
#include "shell/UIManager.h"
#include "support/Frames.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
namespace services = platform::services;

constexpr const char* kDevice = "device-under-test";

class MenuScene : public platform::test::EngineTest {
protected:
    MenuScene() {
        std::string pattern = (fs::temp_directory_path() / "brindlecove-menu-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        listener_ = platform::Log::AddListener([this](const platform::LogLine& line) { logs.push_back(line.text); });
        loads_ = platform::SceneManager::SceneLoaded().Add([this](const std::string& name) { loaded.push_back(name); });
    }
    ~MenuScene() override {
        platform::Log::RemoveListener(listener_);
        platform::SceneManager::SceneLoaded().Remove(loads_);
        platform::Engine::Shutdown();
        ProfileManager::PlayerPersistence.reset();
        services::Failures::Reset();
        if (services::Started()) services::Shutdown();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    /// Lists the player id as a tester in both configurations' general tuning.
    void ListAsTester() {
        fs::copy(content::DataFolder() + "/tuning", folder_ + "/tuning", fs::copy_options::recursive);
        std::ifstream in(folder_ + "/tuning/MiscellaneousConfig.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string misc = text.str();
        const std::string from = "\"TestingPlayFabIDs\": []";
        ASSERT_NE(misc.find(from), std::string::npos);
        misc.replace(misc.find(from), from.size(), "\"TestingPlayFabIDs\": [\"TESTPLAYER\"]");
        std::ofstream(folder_ + "/tuning/MiscellaneousConfig.json") << misc;
        fs::create_directories(folder_ + "/tuning-tester");
        std::ofstream(folder_ + "/tuning-tester/MiscellaneousConfig.json") << misc;
        tuning_ = folder_ + "/tuning";
    }

    /// Starts the services for a returning account and loads the menu scene.
    void Boot() {
        services::ServiceSettings settings;
        settings.dataDir = folder_ + "/data";
        settings.tuning = tuning_.empty() ? content::DataFolder() + "/tuning" : tuning_;
        settings.deviceId = kDevice;
        settings.fixedPlayerId = "TESTPLAYER";
        ASSERT_TRUE(services::Start(settings));
        auto& backend = dynamic_cast<services::EmbeddedBackend&>(services::Backend());
        for (const char* key : {"HasCompletedTutorial", "HasCompletedEquipAndUpgradeTutorialCompleted",
                                "HasCompletedTalentUpgradeTutorialCompleted", "HasCompletedPlaystyleTutorialCompleted",
                                "HasSeenDiscordScreen"})
            ASSERT_TRUE(backend.Seed(kDevice, key, "True"));
        ASSERT_TRUE(backend.Seed(kDevice, "Coins", "1500"));
        platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });
        content::RegisterAll();
        platform::SceneManager::Load("UIBuildScene");
    }

    static bool MenuUsable() {
        auto ui = UIManager::Instance();
        return ui && ui->LoadingScreen && !ui->LoadingScreen->ActiveSelf() && ui->MenuScene &&
               ui->MenuScene->ActiveInHierarchy();
    }

    int RunUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        for (; frames < limit && !done(); ++frames) platform::test::Frame();
        return frames;
    }

    long Count(const std::string& line) const { return std::count(logs.begin(), logs.end(), line); }

    std::vector<std::string> logs;
    std::vector<std::string> loaded;

    /// The player id line of the loading screen when it is shown again.
    static std::string IdLineShownAgain() {
        auto ui = UIManager::Instance();
        ui->EnableLoadingScreen();
        auto screen = LoadingScreen::Instance();
        return screen && screen->PlayerIdText ? screen->PlayerIdText->Value() : std::string();
    }

private:
    std::string folder_;
    std::string tuning_;
    int listener_ = 0;
    int loads_ = 0;
};

TEST_F(MenuScene, AReturningPlayerHasAUsableMenuWithinASecond) {
    const auto began = std::chrono::steady_clock::now();
    Boot();
    const int frames = RunUntil(MenuUsable);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    ASSERT_TRUE(MenuUsable());
    EXPECT_LT(frames, 60) << "within one second of game time";
    EXPECT_LT(seconds, 1.0) << "and of the machine's time";
    EXPECT_EQ(ProfileManager::m_Coins(), 1500);
    EXPECT_EQ(IdLineShownAgain(), "Player Id: <color=white>TESTPLAYER</color>");
}

TEST_F(MenuScene, ATestersIdShowsInTheTesterColour) {
    ListAsTester();
    Boot();
    RunUntil(MenuUsable);
    ASSERT_TRUE(MenuUsable());
    EXPECT_TRUE(ProfileManager::is_Tester);
    EXPECT_EQ(IdLineShownAgain(), "Player Id: <color=#75485E>TESTPLAYER</color>");
}

TEST_F(MenuScene, TheButtonOutRunsStartUpAgainOnlyWhenItStoppedAndReloadsTheMenuOnceLoaded) {
    services::Failures::Set(services::Service::Network, true);
    Boot();
    platform::test::Frame(30);
    auto screen = LoadingScreen::Instance();
    ASSERT_TRUE(screen);
    ASSERT_FALSE(ProfileManager::loadingPlayerProfile);
    ASSERT_EQ(loaded, std::vector<std::string>{"UIBuildScene"});

    // Still offline: the press runs the chain again, which stops again; no scene is reloaded.
    screen->SomethingWentWrong();
    platform::test::Frame(30);
    EXPECT_EQ(Count("No Internet Connection"), 2);
    EXPECT_EQ(loaded.size(), 1U) << "reloading the scene would restart nothing";

    // Online: one press starts the chain; presses while it runs do nothing, so one chain loads the profile.
    services::Failures::Set(services::Service::Network, false);
    screen->SomethingWentWrong();
    platform::test::Frame();
    screen->SomethingWentWrong();
    screen->SomethingWentWrong();
    RunUntil(MenuUsable);
    ASSERT_TRUE(MenuUsable());
    EXPECT_EQ(Count("LoadPlayerData coroutine started"), 1);
    EXPECT_EQ(loaded.size(), 1U);

    // With the profile loaded the button reloads the menu scene and ends the run, as it always did.
    int ended = 0;
    GameManager::OnGameEnd.Add([&] { ++ended; });
    screen->SomethingWentWrong();
    EXPECT_EQ(ended, 1);
    RunUntil([this] { return loaded.size() == 2; });
    EXPECT_EQ(loaded.back(), "UIBuildScene");
    RunUntil(MenuUsable);
    EXPECT_TRUE(MenuUsable()) << "the menu comes back once the scene is up";
    EXPECT_EQ(Count("LoadPlayerData coroutine started"), 1);
    GameManager::OnGameEnd.Clear();
}

}  // namespace
}  // namespace game::test
