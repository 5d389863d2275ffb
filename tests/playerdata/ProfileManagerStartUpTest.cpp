// Start-up on the real embedded services and the stand-in tuning: the order of its steps, the gates, the offline
// path and the reload after it, the tester switch, and new against returning accounts.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>

#include "NoSpace.h"
#include "analytics/AnalyticsManager.h"
#include "combat/enemies/EnemyConfig.h"
#include "combat/perks/PerkConfig.h"
#include "combat/perks/PerkManager.h"
#include "economy/chests/ChestConfig.h"
#include "economy/shop/InGameShop.h"
#include "economy/shop/PurchaseConfig.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/milestones/LevelRewardsConfig.h"
#include "meta/missions/MissionConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/services/DataFolder.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/Failures.h"
#include "platform/services/Services.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/ErrorScreen.h"
#include "shell/UIManager.h"
#include "support/Frames.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;
namespace services = platform::services;
using platform::Object;

// Runs ProfileManager's whole start-up on real services in a temporary folder, frame by frame, and
// judges it by the log lines, the error pop-up and the profile's flags. Tuning edits come before
// Boot, which starts the services on that folder, seeds stored values and builds the scene
// objects. RunUntil then pumps frames until a condition holds, and a test may switch service
// failures on or off around it. The profile, the engine and the services are shared by the whole
// process, so the destructor takes them down for the next test.
constexpr const char* kDevice = "device-under-test";

class StartUp : public platform::test::EngineTest {
protected:
    StartUp() {
        // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
        std::string pattern = (fs::temp_directory_path() / "brindlecove-startup-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
        fs::copy(fs::path(BRINDLECOVE_CONTENT_DIR) / "data" / "tuning", folder_ + "/tuning",
                 fs::copy_options::recursive);
        std::ifstream in(folder_ + "/tuning/MiscellaneousConfig.json");
        std::stringstream text;
        text << in.rdbuf();
        // Kept unedited so that every Misc call starts from the copied text and two calls do not
        // build on each other.
        misc_ = text.str();
        // Listening starts before Boot so that no early step is missed in logs.
        listener_ = platform::Log::AddListener([this](const platform::LogLine& line) { logs.push_back(line.text); });
    }
    ~StartUp() override {
        // The listener goes first, as it holds this fixture's address and the shutdown below may
        // still log. The engine then goes before the profile data and the services its objects
        // use.
        platform::Log::RemoveListener(listener_);
        platform::Engine::Shutdown();
        ProfileManager::PlayerPersistence.reset();
        services::Failures::Reset();
        if (services::Started()) services::Shutdown();
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    /// Replaces `from` by `to` in the general tuning record, for players or for testers.
    void Misc(const std::string& from, const std::string& to, bool tester = false) {
        std::string text = misc_;
        const auto at = text.find(from);
        // A setting that is not found fails here; otherwise the test would run on unchanged tuning
        // and check nothing.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        const std::string dir = folder_ + (tester ? "/tuning-tester" : "/tuning");
        fs::create_directories(dir);
        std::ofstream(dir + "/MiscellaneousConfig.json") << text;
    }

    std::string DataDir() const { return folder_ + "/data"; }

    /// Starts the services and builds the menu scene's start-up objects.
    void Boot(const std::vector<std::pair<std::string, std::string>>& stored = {}, bool usable = true) {
        services::ServiceSettings settings;
        settings.dataDir = DataDir();
        settings.tuning = folder_ + "/tuning";
        settings.deviceId = kDevice;
        settings.fixedPlayerId = "TESTPLAYER";
        // Start is expected to fail only where another holder has the lock on the data folder. The
        // scene is built in that case too, so the error can be shown.
        ASSERT_EQ(services::Start(settings), usable);
        // Seeded through the backend under the same device id and before the first frame, so the
        // start-up chain finds the values as saved ones.
        for (const auto& [key, value] : stored)
            ASSERT_TRUE(dynamic_cast<services::EmbeddedBackend&>(services::Backend()).Seed(kDevice, key, value));
        platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });
        // An empty scene is enough: the tests only ask whether the tutorial became the active one.
        platform::SceneManager::Register("Tutorial New", [](platform::Scene&) {});

        auto ui = Object::Create("UIManager");
        screens = ui->Add<UIManager>();
        auto error = Object::Create("ErrorScreen");
        error->SetParent(ui);
        errorText = error->Add<platform::Text>();
        error->Add<ErrorScreen>()->ErrorText = errorText;
        // Hidden from the start, so a visible error screen is one that start-up put up.
        error->SetActive(false);
        screens->ErrorScreen = error;
        auto loading = Object::Create("LoadingScreen");
        loading->SetParent(ui);
        screens->LoadingScreen = loading;

        // The menu scene keeps these under the surviving screen root, so a tutorial load leaves them.
        profile = Object::Create("ProfileManager")->Add<ProfileManager>();
        Object::Create("AnalyticsManager")->Add<AnalyticsManager>()->Owner().SetParent(ui);
        Object::Create("MiscellaneousConfig")->Add<MiscellaneousConfig>()->Owner().SetParent(ui);
        Object::Create("ChallengeConfig")->Add<ChallengeConfig>()->Owner().SetParent(ui);
        Object::Create("ChallengeManager")->Add<ChallengeManager>()->Owner().SetParent(ui);
        Object::Create("CharacterConfig")->Add<CharacterConfig>()->Owner().SetParent(ui);
        Object::Create("TalentConfig")->Add<TalentConfig>()->Owner().SetParent(ui);
        Object::Create("MaxItemLevelRewards")->Add<MaxItemLevelRewards>()->Owner().SetParent(ui);
        Object::Create("ItemConfig")->Add<ItemConfig>()->Owner().SetParent(ui);
        Object::Create("ChestConfig")->Add<ChestConfig>()->Owner().SetParent(ui);
        Object::Create("EnemyConfig")->Add<EnemyConfig>()->Owner().SetParent(ui);
        auto perks = Object::Create("Perks");
        perks->Add<PerkManager>();
        perks->Add<PerkConfig>();
        perks->SetParent(ui);
        Object::Create("LevelRewardsConfig")->Add<LevelRewardsConfig>()->Owner().SetParent(ui);
        Object::Create("MissionConfig")->Add<MissionConfig>()->Owner().SetParent(ui);
        Object::Create("PurchaseConfig")->Add<PurchaseConfig>()->Owner().SetParent(ui);
        Object::Create("InGameShop")->Add<InGameShop>()->Owner().SetParent(ui);
    }

    void RunUntil(const std::function<bool()>& done, int limit = 600) {
        // Tests the condition before each frame and simply stops at the limit. Reaching it is no
        // failure here, so callers check the outcome themselves.
        for (int i = 0; i < limit && !done(); ++i) platform::test::Frame();
    }

    bool Logged(const std::string& text) const { return std::find(logs.begin(), logs.end(), text) != logs.end(); }
    bool Contains(const std::string& text) const {
        return std::any_of(logs.begin(), logs.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    /// Position of the first log line that starts with `prefix`; -1 when none does.
    long Where(const std::string& prefix) const {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        for (std::size_t i = 0; i < logs.size(); ++i)
            if (logs[i].rfind(prefix, 0) == 0) return static_cast<long>(i);
        return -1;
    }
    bool ErrorShown(ErrorType type) const {
        return screens->IsErrorScreenShowing() && errorText->Value() == ErrorScreen::TextOf(type);
    }

    platform::Ref<UIManager> screens;
    platform::Ref<platform::Text> errorText;
    platform::Ref<ProfileManager> profile;
    std::vector<std::string> logs;

private:
    std::string folder_;
    std::string misc_;
    int listener_ = 0;
};

TEST_F(StartUp, ANewAccountRunsEveryStepInOrderGetsTheStarterKitAndGoesToTheTutorial) {
    Boot();
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; });
    ASSERT_TRUE(ProfileManager::PlayerChallengesLoaded);
    platform::test::Frame(2);

    // Prefixes in the order of the chain. A step moved ahead of its neighbour fails even if all of
    // them ran.
    const std::vector<std::string> order = {"LoadConfig start",
                                            "Remote data loaded and ready",
                                            "LoadPlayerData coroutine started",
                                            "setting challenges",
                                            "init player persistence called",
                                            "DeviceId: ",
                                            "SettingCustom Dimmension",
                                            "PLayerData Loaded, PlayerId is: <color=orange>TESTPLAYER",
                                            "hmmmm"};
    long last = -1;
    for (const std::string& step : order) {
        // Where gives -1 for a step that was not logged, which is never above last, so a missing
        // step fails as well; last then falls to -1 and the steps after it are judged anew.
        const long at = Where(step);
        EXPECT_GT(at, last) << step;
        last = at;
    }
    EXPECT_TRUE(ProfileManager::loadingPlayerProfile);
    EXPECT_TRUE(ProfileManager::PlayerInventoryNTalentsLoaded);
    EXPECT_TRUE(profile->StartTutorial);
    EXPECT_GT(ProfileManager::PlayerPersistence->Inventory().Count(), 0) << "the starter kit";
    EXPECT_EQ(ProfileManager::m_Coins(), ProfileManager::START_COINS);
    EXPECT_EQ(ProfileManager::m_CampaignStage(), 1);
    EXPECT_FALSE(ProfileManager::ExpConfig.empty());
    EXPECT_EQ(platform::SceneManager::ActiveName(), "Tutorial New");
    EXPECT_FALSE(profile->RetryStartUp()) << "a loaded profile is never started again";
}

TEST_F(StartUp, TheDeviceIdIsLoggedMasked) {
    Boot();
    RunUntil([] { return ProfileManager::loadingPlayerProfile; });
    // Checked on all lines and not just the masked one, since any step could print the id in full.
    for (const std::string& line : logs) EXPECT_EQ(line.find(kDevice), std::string::npos) << line;
    // 17 characters become 13 stars and the last four. An id of three, like abc below, is masked
    // whole, because its last four would be all of it.
    EXPECT_TRUE(Logged("DeviceId: *************test"));
    EXPECT_EQ(ProfileManager::MaskedDeviceId("abc"), "***");
    EXPECT_EQ(ProfileManager::MaskedDeviceId(""), "");
}

TEST_F(StartUp, AReturningAccountReachesTheMenuWithItsBalances) {
    // Stored values are text, and the tutorial mark is what makes this account a returning one.
    Boot({{"HasCompletedTutorial", "True"}, {"Coins", "1234"}, {"Gems", "77"}, {"CampaignStage", "0"}});
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; });
    ASSERT_TRUE(ProfileManager::PlayerChallengesLoaded);
    platform::test::Frame(2);
    EXPECT_FALSE(profile->StartTutorial);
    EXPECT_EQ(ProfileManager::m_Coins(), 1234);
    EXPECT_EQ(ProfileManager::m_Gems(), 77);
    EXPECT_EQ(ProfileManager::m_CampaignStage(), 1) << "a stage below 1 starts at 1";
    EXPECT_EQ(ProfileManager::PlayerPersistence->CampaignStage().Value(), 1);
    EXPECT_FALSE(screens->LoadingScreen->ActiveSelf());
    EXPECT_FLOAT_EQ(screens->LoadingBar, 1.0f);
    EXPECT_NE(platform::SceneManager::ActiveName(), "Tutorial New");
    EXPECT_TRUE(Logged("hmmmm"));
}

TEST_F(StartUp, AProfileThatCannotBeReadStopsStartUpBeforeTheFirstRunAndTheReloadLoadsIt) {
    // Only reads fail, so Boot can still seed the profile that start-up then cannot load.
    services::Failures::Set(services::Service::Read, true);
    Boot({{"HasCompletedTutorial", "True"}, {"Coins", "1234"}});
    RunUntil([this] { return ErrorShown(ErrorType::NoInternet); });
    ASSERT_TRUE(ErrorShown(ErrorType::NoInternet));
    platform::test::Frame(300);
    EXPECT_FALSE(profile->StartTutorial) << "a profile that exists never gets the first run";
    EXPECT_FALSE(ProfileManager::loadingPlayerProfile);
    EXPECT_NE(platform::SceneManager::ActiveName(), "Tutorial New");
    EXPECT_TRUE(screens->LoadingScreen->ActiveSelf());

    services::Failures::Set(services::Service::Read, false);
    screens->DisableErrorScreen();
    // Accepted because the chain has stopped; the outage is lifted first, or the new chain would
    // meet the same failure.
    ASSERT_TRUE(profile->RetryStartUp());
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; });
    EXPECT_EQ(ProfileManager::m_Coins(), 1234);
    EXPECT_FALSE(profile->StartTutorial);
}

// A returning player's profile.db in `dir`, then `damage` done to it with SQLite.
void ReturningProfile(const std::string& dir, const char* damage) {
    fs::create_directories(dir);
    const std::string path = dir + "/profile.db";
    {
        // The inner block closes the backend before SQLite opens the same file to damage it.
        services::EmbeddedBackend backend({path, "embedded", "TESTPLAYER"});
        ASSERT_TRUE(backend.Seed(kDevice, "HasCompletedTutorial", "True"));
        ASSERT_TRUE(backend.Seed(kDevice, "Coins", "1500"));
    }
    if (!*damage) return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, damage, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// The parameter is a row number in the table of cases, since the enum with the faults is local to
// the test body.
class StorageFaults : public StartUp, public ::testing::WithParamInterface<int> {};

TEST_P(StorageFaults, EachIsNamedOnScreenAndNeverStartsANewPlayer) {
    enum class Make { Junk, NoLogin, OtherCopy, Full };
    const std::pair<Make, ErrorType> cases[] = {
        {Make::Junk, ErrorType::SavedDataUnreadable},
        {Make::NoLogin, ErrorType::SavedDataUnreadable},
        {Make::OtherCopy, ErrorType::AlreadyRunning},
        {Make::Full, ErrorType::FolderFull},
    };
    const auto [make, expected] = cases[GetParam()];
    int lock = -1;
    // Built only for the row with the full folder and alive until reset, so the shortage covers
    // the whole start-up.
    std::optional<NoSpace> full;
    switch (make) {
        case Make::Junk:
            fs::create_directories(DataDir());
            // The file opens with SQLite's own words and goes on with 4096 tildes, so it looks
            // like a database at first and cannot be read as one.
            std::ofstream(DataDir() + "/profile.db", std::ios::binary) << "SQLite format 3" << std::string(4096, '~');
            break;
        // The saved values stay while the login rows are gone; a start that took this for an
        // unknown device would create a new player over them.
        case Make::NoLogin: ReturningProfile(DataDir(), "DELETE FROM accounts"); break;
        case Make::OtherCopy:
            fs::create_directories(DataDir());
            // flock belongs to the open file and not to the process, so this descriptor shuts out
            // the services' own attempt even from within the same process.
            lock = ::open((DataDir() + "/brindlecove.lock").c_str(), O_RDWR | O_CREAT, 0600);
            ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
            break;
        case Make::Full:
            ReturningProfile(DataDir(), "");
            full.emplace();
            break;
    }
    const auto before = services::DataFolder::Read(DataDir() + "/profile.db");
    Boot({}, make != Make::OtherCopy);
    RunUntil([&] { return screens->IsErrorScreenShowing(); });
    EXPECT_EQ(errorText->Value(), ErrorScreen::TextOf(expected));
    platform::test::Frame(300);
    EXPECT_FALSE(profile->StartTutorial) << "never a new player over a profile that could not be read";
    EXPECT_FALSE(ProfileManager::loadingPlayerProfile);
    EXPECT_NE(platform::SceneManager::ActiveName(), "Tutorial New");
    full.reset();
    if (make != Make::Full) {
        EXPECT_EQ(services::DataFolder::Read(DataDir() + "/profile.db"), before);
    }
    if (lock >= 0) ::close(lock);
}

// Range excludes its end, giving rows 0 to 3; a new row in the table needs a larger end or it is
// never run.
INSTANTIATE_TEST_SUITE_P(AtStart, StorageFaults, ::testing::Range(0, 4));

TEST_F(StartUp, MaintenanceHaltsStartUpAndTheClosedPopUpComesBack) {
    Misc("\"ServerUnderMaintenance\": false", "\"ServerUnderMaintenance\": true");
    Boot();
    RunUntil([this] { return ErrorShown(ErrorType::ServerMaintenance); });
    ASSERT_TRUE(ErrorShown(ErrorType::ServerMaintenance));
    // Closing the pop-up must not open a way past the gate: two frames later it is up again.
    screens->DisableErrorScreen();
    platform::test::Frame(2);
    EXPECT_TRUE(ErrorShown(ErrorType::ServerMaintenance));
    platform::test::Frame(60);
    EXPECT_FALSE(ProfileManager::loadingPlayerProfile);
    EXPECT_FALSE(profile->RetryStartUp()) << "a gate is under way";
}

TEST_F(StartUp, VersionsCompareAsDecimalNumbers) {
    struct Case {
        const char* app;
        const char* configured;
        bool below;
    };
    // 1.10 counts as 1.1 and is therefore below 1.9, unlike in a part-by-part comparison. 0.1.0 is
    // no decimal number and is not reported as below 9.0.
    for (const Case& c : {Case{"1.10", "1.9", true}, Case{"1.0", "1.0", false}, Case{"2.0", "1.5", false},
                          Case{"0.9", "1.0", true}, Case{"0.1.0", "9.0", false}, Case{"1.0", "", false}})
        EXPECT_EQ(ProfileManager::IsVersionBelow(c.app, c.configured), c.below) << c.app << " vs " << c.configured;
}

TEST_F(StartUp, OfflineStopsOnTheLoadingScreenAndTheReloadRunsTheChainOnce) {
    services::Failures::Set(services::Service::Network, true);
    Boot();
    platform::test::Frame(30);
    EXPECT_TRUE(ErrorShown(ErrorType::NoInternet));
    EXPECT_TRUE(Logged("No Internet Connection"));
    EXPECT_FALSE(ProfileManager::loadingPlayerProfile);

    services::Failures::Set(services::Service::Network, false);
    screens->DisableErrorScreen();
    // No frame runs between the two calls, so the first alone must mark the chain as running for
    // the second to be refused.
    ASSERT_TRUE(profile->RetryStartUp());
    EXPECT_FALSE(profile->RetryStartUp()) << "two chains never run at once";
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; });
    EXPECT_TRUE(ProfileManager::PlayerChallengesLoaded);
    // The offline attempt stopped ahead of this step, so the one line comes from the reload.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "LoadPlayerData coroutine started"), 1);
}

TEST_F(StartUp, AFailedFetchIsRetriedEverySecondUntilItSucceeds) {
    Boot();
    // The failure is switched on only once this line is out, so it meets the fetch and not an
    // earlier step.
    RunUntil([this] { return Logged("FireBase start"); });
    ASSERT_TRUE(Logged("FireBase start"));
    services::Failures::Set(services::Service::Config, true);
    platform::test::Frame(150);
    EXPECT_TRUE(ErrorShown(ErrorType::NoInternet));
    EXPECT_FALSE(ProfileManager::loadingPlayerProfile);
    EXPECT_FALSE(profile->RetryStartUp()) << "the retry is under way";
    services::Failures::Set(services::Service::Config, false);
    // The tighter limit makes sure the running retry picks up by itself, with no RetryStartUp
    // call.
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; }, 180);
    EXPECT_TRUE(ProfileManager::PlayerChallengesLoaded);
}

TEST_F(StartUp, AListedTesterStartsAgainOnTheTestersValues) {
    // The exact id stands in the testers' record only. The players' record has it in lower case,
    // which does not match, as the next test shows.
    Misc("\"TestingPlayFabIDs\": []", "\"TestingPlayFabIDs\": [\"TESTPLAYER\"]", true);
    Misc("\"TestingPlayFabIDs\": []", "\"TestingPlayFabIDs\": [\"testplayer\"]");
    Boot();
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; });
    ASSERT_TRUE(ProfileManager::PlayerChallengesLoaded);
    EXPECT_TRUE(ProfileManager::is_Tester);
    EXPECT_TRUE(Contains("ID's MATCH"));
    EXPECT_TRUE(Contains("Breaking Out!"));
    // One run on the players' values, broken off when the id matches, and a second on the
    // testers'.
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "LoadPlayerData coroutine started"), 2);
    EXPECT_TRUE(Logged("Already Initialized Returning"));
}

TEST_F(StartUp, AnIdDifferingOnlyInCaseIsNoTester) {
    Misc("\"TestingPlayFabIDs\": []", "\"TestingPlayFabIDs\": [\"testplayer\", \"testplayer\"]");
    Boot();
    RunUntil([] { return ProfileManager::PlayerChallengesLoaded; });
    ASSERT_TRUE(ProfileManager::PlayerChallengesLoaded);
    EXPECT_FALSE(ProfileManager::is_Tester);
    MiscellaneousConfigData firebase;
    // The loaded tuning repeats testplayer, but the list passed in holds it already, so nothing is
    // appended and the result has three entries.
    firebase.TestingPlayFabIDs = std::vector<std::string>{"A", "A", "testplayer"};
    EXPECT_EQ(ProfileManager::CombinePlayFabID(firebase, false), (std::vector<std::string>{"A", "A", "testplayer"}))
        << "a repeat within the first source stays; one listed in both sources is there once";
}

}  // namespace
}  // namespace game::test
