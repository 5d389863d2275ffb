// One suite of player-data backend tests, run against the embedded backend and against the hosted backend talking
// to a loopback server that keeps its accounts in memory.

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "BackendHarness.h"
#include "platform/core/MainQueue.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

// The test parameter is the harness kind. Requests only queue work, and their callbacks run while
// frames are pumped, so Login, Read and Write wrap a request and the wait for its answer into one
// blocking call.
class BackendSuite : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The failure switches are shared by the whole process, so they are cleared before and
        // after each test to keep one test's setting out of the next.
        Failures::Reset();
        harness_ = MakeBackendHarness(GetParam());
        backend_ = harness_->Make();
    }
    void TearDown() override { Failures::Reset(); }

    // Runs frames until `done` holds (or about five seconds pass).
    template <class F>
    void FramesUntil(F done) {
        // RunPosted comes last in a pass, so whatever Update or Poll posts to the main queue can
        // be delivered in that same pass. The sleep is skipped once the answer is in.
        for (int i = 0; i < 5000 && !done(); ++i) {
            backend_->Update();
            Http::Poll();
            MainQueue::RunPosted();
            if (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // A fatal assertion returns only from this helper, not from the test that called it. That
        // is why Login and Read still need a fallback value when no answer came.
        ASSERT_TRUE(done()) << "no answer arrived";
    }

    LoginResult Login(const std::string& device = "device-one", bool create = true) {
        std::optional<LoginResult> result;
        std::optional<BackendError> error;
        backend_->LoginWithAndroidDeviceID(
            device, create, [&](const LoginResult& r) { result = r; }, [&](const BackendError& e) { error = e; });
        FramesUntil([&] { return result || error; });
        EXPECT_TRUE(result) << (error ? error->GenerateErrorReport() : "");
        return result.value_or(LoginResult{});
    }

    std::variant<UserData, BackendError> Read() {
        std::optional<std::variant<UserData, BackendError>> out;
        backend_->GetUserData([&](const UserData& d) { out = d; }, [&](const BackendError& e) { out = e; });
        FramesUntil([&] { return out.has_value(); });
        return out.value_or(BackendError{});
    }

    // An empty result means the write succeeded. The separate `answered` flag is needed because
    // success leaves `error` empty, just as waiting does.
    std::optional<BackendError> Write(UserDataUpdate data) {
        bool answered = false;
        std::optional<BackendError> error;
        backend_->UpdateUserData(
            std::move(data), [&] { answered = true; },
            [&](const BackendError& e) {
                error = e;
                answered = true;
            });
        FramesUntil([&] { return answered; });
        return error;
    }

    // The old backend is shut down, its posted callbacks are run, and it is destroyed before the
    // new one is made. Assigning Make() directly would build the new backend while the old one
    // still held the storage.
    void Restart() {
        backend_->Shutdown(std::chrono::seconds(2));
        MainQueue::RunPosted();
        backend_.reset();
        backend_ = harness_->Make();
    }

    // Members are destroyed in reverse order, so the backend goes before the harness that owns its
    // folder or server. Keep this order.
    std::unique_ptr<BackendHarness> harness_;
    std::unique_ptr<PlayerDataBackend> backend_;
};

TEST_P(BackendSuite, ALoginMakesTheAccountOnceAndAnswersOnALaterFrame) {
    bool answered = false;
    LoginResult first;
    backend_->LoginWithAndroidDeviceID(
        "device-one", true,
        [&](const LoginResult& r) {
            first = r;
            answered = true;
        },
        nullptr);
    // Update runs without RunPosted here, so a callback fired directly from inside Update would be
    // caught.
    backend_->Update();
    EXPECT_FALSE(answered) << "the answer must wait for the next frame";
    FramesUntil([&] { return answered; });
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(first.lastLoginTime.has_value());
    EXPECT_FALSE(first.playFabId.empty());

    std::optional<AccountInfo> info;
    backend_->GetAccountInfo([&](const AccountInfo& a) { info = a; }, nullptr);
    FramesUntil([&] { return info.has_value(); });
    EXPECT_TRUE(info->firstLogin.has_value());

    Restart();
    LoginResult again = Login();
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playFabId, first.playFabId);
    ASSERT_TRUE(again.lastLoginTime.has_value());
    // Equality is allowed because an account's first login and its last login can carry the same
    // timestamp when it has logged in only once.
    EXPECT_GE(*again.lastLoginTime, *info->firstLogin);

    Restart();
    EXPECT_NE(Login("device-two").playFabId, first.playFabId);
    // The log belongs to the backend made by the last restart, so it holds that one login and none
    // of the earlier requests.
    EXPECT_EQ(backend_->RequestLog(), std::vector<std::string>{"LoginWithAndroidDeviceID"});
}

// Four writes are sent without waiting, and only the last has a callback. Coins goes 1, 2, 3 while
// Gems is set to 5 and then removed, so any reordering shows in the final data.
TEST_P(BackendSuite, WritesApplyInTheOrderSentAndANoneValueDeletes) {
    Login();
    bool done = false;
    backend_->UpdateUserData({{"Coins", "1"}, {"Gems", "5"}}, nullptr, nullptr);
    backend_->UpdateUserData({{"Coins", "2"}}, nullptr, nullptr);
    // The accent, the quotes and the newline check that a value survives escaping on its way in
    // and out.
    backend_->UpdateUserData({{"Gems", std::nullopt}, {"Name", "Ré \"quoted\"\n"}}, nullptr, nullptr);
    backend_->UpdateUserData(
        {{"Coins", "3"}}, [&] { done = true; }, nullptr);
    FramesUntil([&] { return done; });
    UserData expected{{"Coins", "3"}, {"Name", "Ré \"quoted\"\n"}};
    EXPECT_EQ(std::get<UserData>(Read()), expected);

    Restart();
    Login();
    EXPECT_EQ(std::get<UserData>(Read()), expected);
}

TEST_P(BackendSuite, ReadsAndWritesAreRefusedBeforeLoginAndAnUnknownDeviceIsNotMadeWithoutAsking) {
    auto read = Read();
    ASSERT_TRUE(std::holds_alternative<BackendError>(read));
    EXPECT_EQ(std::get<BackendError>(read).error, "NotAuthenticated");
    auto write = Write({{"Coins", "1"}});
    ASSERT_TRUE(write);
    EXPECT_EQ(write->error, "NotAuthenticated");

    std::optional<BackendError> error;
    backend_->LoginWithAndroidDeviceID("stranger", false, nullptr, [&](const BackendError& e) { error = e; });
    FramesUntil([&] { return error.has_value(); });
    EXPECT_EQ(error->error, "AccountNotFound");
}

// Each case lists which of login, read and write its switch must break. "network" breaks all
// three.
TEST_P(BackendSuite, EachFailureSwitchFailsItsRequestsAndNothingElse) {
    struct Case {
        const char* name;
        bool login, read, write;
    };
    for (Case c : {Case{"login", true, false, false}, Case{"read", false, true, false},
                   Case{"write", false, false, true}, Case{"network", true, true, true}}) {
        SCOPED_TRACE(c.name);
        Failures::Reset();
        Login();
        ASSERT_TRUE(Failures::Set(c.name, true));
        EXPECT_FALSE(Failures::Set("nonsense", true));

        std::optional<bool> loginOk;
        backend_->LoginWithAndroidDeviceID(
            "device-one", true, [&](const LoginResult&) { loginOk = true; },
            [&](const BackendError&) { loginOk = false; });
        FramesUntil([&] { return loginOk.has_value(); });
        EXPECT_EQ(!*loginOk, c.login);

        // Reads and writes need a session, so the login and network switches are lifted for one
        // good login. The switch under test is then set again, and what fails next is the request
        // itself.
        Failures::Set(Service::Login, false);
        Failures::Set(Service::Network, false);
        Login();
        Failures::Set(c.name, true);
        EXPECT_EQ(std::holds_alternative<BackendError>(Read()), c.read);
        // The value written is the name of the case, so each case stores something different. In
        // the "write" case Probe still holds "read" from the case before, and finding "write"
        // there would mean the failed request was stored.
        EXPECT_EQ(Write({{"Probe", c.name}}).has_value(), c.write);
        Failures::Reset();
        auto after = std::get<UserData>(Read());
        if (c.write) {
            EXPECT_NE(after["Probe"], c.name) << "a failed write must store nothing";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Both, BackendSuite, ::testing::Values("Embedded", "Hosted"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace platform::services
