// The hosted backend's wire form and its handling of bad answers, against a loopback server.

#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "FakeBackendServer.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/services/HostedBackend.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

template <class F>
void FramesUntil(PlayerDataBackend& backend, F done, int limitMs = 5000) {
    for (int i = 0; i < limitMs && !done(); ++i) {
        backend.Update();
        Http::Poll();
        MainQueue::RunPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(HostedBackend, SpeaksTheDocumentedWireFormAndNeverLogsTheTicketOrTheWholeDeviceId) {
    testing::FakeBackendServer server("B1C0");
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](const LogLine& line) { logged.push_back(line.text); });
    HostedBackend backend({"B1C0", server.Url() + "/"});
    const std::string device = "9f8e7d6c5b4a39281706";
    bool done = false;
    backend.LoginWithAndroidDeviceID(device, true, nullptr, nullptr);
    backend.UpdateUserData({{"Coins", "5"}, {"Gone", std::nullopt}}, nullptr, nullptr);
    backend.GetUserData([&](const UserData&) { done = true; }, nullptr);
    FramesUntil(backend, [&] { return done; });
    Log::RemoveListener(listener);
    ASSERT_TRUE(done);

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/Client/LoginWithAndroidDeviceID");
    EXPECT_EQ(seen[0].authorization, "");
    EXPECT_NE(seen[0].body.find("\"TitleId\":\"B1C0\""), std::string::npos) << seen[0].body;
    EXPECT_NE(seen[0].body.find("\"AndroidDeviceId\":\"" + device + "\""), std::string::npos);
    EXPECT_NE(seen[0].body.find("\"CreateAccount\":true"), std::string::npos);
    EXPECT_EQ(seen[1].path, "/Client/UpdateUserData");
    EXPECT_EQ(seen[1].body, R"({"Data":{"Coins":"5","Gone":null}})");
    EXPECT_EQ(seen[2].path, "/Client/GetUserData");
    EXPECT_EQ(seen[2].authorization.rfind("ticket-", 0), 0u) << "later requests carry the session ticket";
    for (const auto& line : logged) {
        EXPECT_EQ(line.find(seen[2].authorization), std::string::npos) << line;
        EXPECT_EQ(line.find(device), std::string::npos) << line;
    }
}

TEST(HostedBackend, SlowTruncatedAndNonsensicalAnswersEachGiveOneClearError) {
    struct Case {
        const char* name;
        std::function<void(httplib::Response&)> answer;
        const char* error;
        const char* says;
    };
    std::vector<Case> cases = {
        {"not json", [](httplib::Response& r) { r.set_content("<html>busy</html>", "text/html"); }, "InvalidResponse",
         "not JSON"},
        {"json of the wrong shape",
         [](httplib::Response& r) { r.set_content(R"({"code":200,"data":{"PlayFabId":7}})", "application/json"); },
         "InvalidResponse", "expected fields"},
        {"an error answer",
         [](httplib::Response& r) {
             r.status = 400;
             r.set_content(
                 R"({"code":400,"status":"BadRequest","error":"AccountBanned","errorCode":1002,"errorMessage":"The account is banned"})",
                 "application/json");
         },
         "AccountBanned", "The account is banned"},
        {"truncated",
         [](httplib::Response& r) {
             r.set_header("Content-Length", "400");
             r.set_content(R"({"code":200,"data":{"PlayFabId":"P1","Sess)", "application/json");
         },
         "", ""},
        {"slow",
         [](httplib::Response& r) {
             std::this_thread::sleep_for(std::chrono::milliseconds(900));
             r.set_content(R"({"code":200,"data":{}})", "application/json");
         },
         "ConnectionError", "within"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::FakeBackendServer server;
        server.Override([&](const httplib::Request&, httplib::Response& res) {
            c.answer(res);
            return true;
        });
        HostedBackend backend({"B1C0", server.Url(), std::chrono::milliseconds(300)});
        std::optional<BackendError> error;
        bool succeeded = false;
        backend.LoginWithAndroidDeviceID(
            "device", true, [&](const LoginResult&) { succeeded = true; }, [&](const BackendError& e) { error = e; });
        FramesUntil(backend, [&] { return error || succeeded; });
        ASSERT_TRUE(error) << "a bad answer must not count as a login";
        EXPECT_FALSE(succeeded);
        if (*c.error) {
            EXPECT_EQ(error->error, c.error) << error->GenerateErrorReport();
        }
        EXPECT_NE(error->errorMessage.find(c.says), std::string::npos) << error->errorMessage;
        EXPECT_FALSE(error->errorMessage.empty());
    }
}

TEST(HostedBackend, RefusesAPlainAddressThatLeavesThisMachine) {
    HostedBackend backend({"B1C0", "http://example.invalid"});
    EXPECT_NE(backend.Problem().find("https"), std::string::npos);
    std::optional<BackendError> error;
    backend.LoginWithAndroidDeviceID("device", true, nullptr, [&](const BackendError& e) { error = e; });
    FramesUntil(backend, [&] { return error.has_value(); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->error, "ServiceUnavailable");
    EXPECT_TRUE(Http::Running() == 0);
}

}  // namespace
}  // namespace platform::services
