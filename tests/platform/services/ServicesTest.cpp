// The services as one whole: start on a data folder, frames, and quit.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FakeBackendServer.h"
#include "TempFolder.h"
#include "platform/core/MainQueue.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Services.h"

namespace platform::services {
namespace {

// The queue runs before Update, so what Update posts in one pass is delivered in the next; an
// answer that takes this route needs two frames.
void Frames(int n) {
    for (int i = 0; i < n; ++i) {
        MainQueue::RunPosted();
        Update();
    }
}

TEST(Services, StartKeepsAPrivateDeviceIdAndQuitAppliesTheLastFramesWrites) {
    TempFolder folder;
    ServiceSettings settings;
    settings.dataDir = folder.File("data");
    settings.tuning = folder.File("tuning");
    ASSERT_TRUE(Start(settings));
    std::string device = DeviceUniqueIdentifier();
    EXPECT_EQ(device.size(), 32u);
    EXPECT_EQ(PersistentDataPath(), settings.dataDir);
    EXPECT_EQ(ApplicationVersion(), "0.1");
    struct stat st {};
    ASSERT_EQ(::stat(DataFolder::File("device-id").c_str(), &st), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    bool loggedIn = false;
    Backend().LoginWithAndroidDeviceID(
        device, true, [&](const LoginResult&) { loggedIn = true; }, nullptr);
    Frames(2);
    ASSERT_TRUE(loggedIn);
    // No frame runs between this and Shutdown, so the write survives only if Shutdown applies it
    // itself.
    Backend().UpdateUserData({{"Coins", "500"}}, nullptr, nullptr);
    Shutdown();  // the write was sent in the quitting frame
    MainQueue::RunPosted();

    ASSERT_TRUE(Start(settings));
    EXPECT_EQ(DeviceUniqueIdentifier(), device) << "the device id is kept";
    std::optional<UserData> data;
    Backend().LoginWithAndroidDeviceID(device, false, nullptr, nullptr);
    Backend().GetUserData([&](const UserData& d) { data = d; }, nullptr);
    Frames(2);
    EXPECT_EQ(data, (UserData{{"Coins", "500"}}));
    // The outer optional tells whether the callback ran, the inner one whether it brought any
    // text.
    std::optional<std::optional<std::string>> bundle;
    Content().Load("passwd", [&](std::optional<std::string> text) { bundle = text; });
    Frames(3);
    ASSERT_TRUE(bundle);
    EXPECT_FALSE(*bundle) << "no content source is set, so nothing is fetched";
    Shutdown();
    EXPECT_THROW(Backend(), std::logic_error);
}

TEST(Services, ASecondCopyOnTheSameFolderNeverOpensItsProfile) {
    TempFolder folder;
    ServiceSettings settings;
    settings.dataDir = folder.File("data");
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    // Forked before Start, so the child holds no copy of running services. Its read blocks until
    // the parent has started and writes a byte.
    pid_t child = ::fork();
    if (child == 0) {  // the second copy starts once the first runs
        char c;
        (void)!::read(go[0], &c, 1);
        bool started = Start(settings);
        std::optional<BackendError> error;
        // A refused Start still leaves a backend that can be called, and its login reports the
        // reason.
        Backend().LoginWithAndroidDeviceID("device", true, nullptr, [&](const BackendError& e) { error = e; });
        Frames(2);
        // The child's outcome travels as its exit code, as a failed check there would not reach
        // the parent's test. Leaving through _exit also skips the destructor of TempFolder, which
        // would delete the folder the parent is using.
        bool refused = error && error->errorMessage.find("in use") != std::string::npos;
        ::_exit(!started && refused ? 0 : 1);
    }
    ASSERT_TRUE(Start(settings));
    (void)!::write(go[1], "x", 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Comes after the wait, so the folder stays in use for as long as the child runs.
    Shutdown();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(Services, QuitDrainsTheHostedBackend) {
    TempFolder folder;
    testing::FakeBackendServer server("B1C0");
    ServiceSettings settings;
    settings.dataDir = folder.File("data");
    settings.backendTitle = "B1C0";
    settings.backendUrl = server.Url();
    ASSERT_TRUE(Start(settings));
    Backend().LoginWithAndroidDeviceID(DeviceUniqueIdentifier(), true, nullptr, nullptr);
    for (int i = 0; i < 5; ++i) Backend().UpdateUserData({{"K" + std::to_string(i), "v"}}, nullptr, nullptr);
    // No frame has run since Start, so it falls to Shutdown to get both the login and the save out
    // to the server.
    Shutdown();
    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 2u) << "every request sent before quitting goes out, the frame's updates as one save";
    EXPECT_EQ(seen.back().body, R"({"Data":{"K0":"v","K1":"v","K2":"v","K3":"v","K4":"v"}})");
}

}  // namespace
}  // namespace platform::services
