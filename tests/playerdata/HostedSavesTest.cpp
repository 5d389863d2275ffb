// The persistence service on the hosted backend, against a loopback server that refuses or stalls saves: a save
// that did not get through is sent again, whole, with the next change.

#include <chrono>
#include <thread>

#include <httplib.h>

#include "platform/core/Log.h"
#include "platform/services/FakeBackendServer.h"
#include "platform/services/Services.h"
#include "platform/services/TempFolder.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "support/Frames.h"

namespace game::test {
namespace {

namespace services = platform::services;
// Used both to seed the account on the server and to sign in, so that the player loaded is the one
// seeded.
constexpr const char* kDevice = "device-under-test";

// Starts each test with a signed-in player whose saves have settled. The constructor seeds the
// account, starts the services and waits for the load; the tests then change values and compare
// the server's data and request count with what they expect.
class HostedSaves : public platform::test::EngineTest {
protected:
    HostedSaves() {
        server.Put(kDevice, "Coins", "1500");
        server.Put(kDevice, "Gems", "5000");
        server.Put(kDevice, "HasCompletedTutorial", "True");
        services::ServiceSettings settings;
        settings.dataDir = folder.File("data");
        settings.deviceId = kDevice;
        settings.backendTitle = "B1C0";
        settings.backendUrl = server.Url();
        services::Start(settings);
        // RunUntil does nothing but run frames, so this system is what moves the services forward
        // while a test waits.
        poll = platform::Engine::AddSystem(platform::Engine::Stage::FrameStart, [] { services::Update(); });
        persistence.SetChallenges({});
        persistence.SetDailyChallenges({});
        persistence.OnSaveFailed.Add([this](const services::BackendError&) { ++failed; });
        persistence.OnSaveRecovered.Add([this] { ++recovered; });
        // Stays empty until the callback comes, so a load that never answers fails the comparison
        // below instead of passing for some result.
        std::optional<PlayerPersistenceInitResult> result;
        persistence.Init([&](PlayerPersistenceInitResult r) { result = r; });
        RunUntil([&] { return result.has_value(); });
        EXPECT_EQ(result, PlayerPersistenceInitResult::SUCCESS);
        // The keys the account lacks are written back first.
        RunUntil([&] { return persistence.UnsavedKeys().empty(); });
        // Taken once the first write-back is done, so that Saves() - before counts only what the
        // test caused.
        before = Saves();
    }
    ~HostedSaves() override {
        // The update is unhooked before the services stop, so no frame can call into them
        // afterwards. The server and folder are members, so they outlive this body.
        platform::Engine::RemoveSystem(poll);
        services::Shutdown();
    }

    /// Runs frames, letting the loopback server answer, until `done` holds or `seconds` of real time pass.
    static void RunUntil(const std::function<bool()>& done, double seconds = 5) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // Running out of time is not reported, so callers must check the outcome themselves
        // afterwards.
        while (!done() && std::chrono::steady_clock::now() < until) {
            platform::test::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    /// The update requests the server has seen.
    int Saves() {
        int n = 0;
        for (const auto& seen : server.Requests()) n += seen.path == "/Client/UpdateUserData";
        return n;
    }

    platform::services::TempFolder folder;
    services::testing::FakeBackendServer server;
    PlayFabPlayerPersistence persistence;
    int failed = 0, recovered = 0;
    int before = 0;  // update requests before the test's own

private:
    int poll = 0;
};

TEST_F(HostedSaves, ARefusedSaveIsSentWholeWithTheNextChange) {
    bool refused = false;
    server.Override([&](const httplib::Request& req, httplib::Response& res) {
        // Returning false leaves the request to the server's usual handling. Only the first update
        // that carries Coins is refused; the flag lets every later one through.
        if (refused || req.path != "/Client/UpdateUserData" || req.body.find("\"Coins\"") == std::string::npos)
            return false;
        refused = true;
        res.status = 500;
        res.set_content(R"({"code":500,"status":"InternalServerError","error":"InternalServerError",)"
                        R"("errorCode":1110,"errorMessage":"try again"})",
                        "application/json");
        return true;
    });
    // The coin pack for gems is refused whole; then an 80-gem pack is bought.
    persistence.Gems().SetValue(4950);
    persistence.Coins().SetValue(2500);
    RunUntil([&] { return failed > 0; });
    // Shows that the failure came from the refusal above and not from some other error.
    ASSERT_TRUE(refused);
    EXPECT_EQ(server.Data(kDevice).at("Coins"), "1500");
    // 4950 + 80. Only the gems change here, so 2500 coins can reach the server only if the refused
    // values are sent again.
    persistence.Gems().SetValue(5030);
    RunUntil([&] { return persistence.UnsavedKeys().empty(); });
    const auto held = server.Data(kDevice);
    EXPECT_EQ(held.at("Gems"), "5030");
    EXPECT_EQ(held.at("Coins"), "2500") << "the coins bought were sent again with the gems";
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(recovered, 1);
}

TEST_F(HostedSaves, ChangesMadeWhileASaveStallsWaitAndGoTogetherInTheNext) {
    server.Override([](const httplib::Request& req, httplib::Response&) {
        // The save is slow but not refused: after the pause it is handled as usual, which is why
        // no failure is expected.
        if (req.path == "/Client/UpdateUserData") std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return false;
    });
    persistence.Coins().SetValue(1600);
    // The first save must have reached the server before the gems change, or they could travel
    // with the coins.
    RunUntil([&] { return Saves() == before + 1; });
    // A frame after each change gives every one a chance to go out alone. The ten frames have to
    // fit inside the 300 ms stall for the count of two to hold: coins first, then gems at 5010.
    for (int gems = 5001; gems <= 5010; ++gems) {
        persistence.Gems().SetValue(gems);
        platform::test::Frame();
    }
    RunUntil([&] { return persistence.UnsavedKeys().empty(); });
    const auto held = server.Data(kDevice);
    EXPECT_EQ(held.at("Coins"), "1600");
    EXPECT_EQ(held.at("Gems"), "5010");
    EXPECT_EQ(Saves() - before, 2) << "one save is out at a time; the ten changes made meanwhile are the next";
    EXPECT_EQ(failed, 0);
}

}  // namespace
}  // namespace game::test
