// The hosted backend's wire form and its handling of bad answers, against a loopback server.

#include <atomic>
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

// Stands in for the game loop: each pass updates the backend, polls HTTP, runs the posted
// callbacks and sleeps a millisecond. The condition is tested before each pass, so one that
// already holds runs no frame. limitMs counts passes, so the real wait can be longer than that
// many milliseconds. Running out is silent, so the caller has to check its condition afterwards.
template <class F>
void FramesUntil(PlayerDataBackend& backend, F done, int limitMs = 5000) {
    for (int i = 0; i < limitMs && !done(); ++i) {
        backend.Update();
        Http::Poll();
        MainQueue::RunPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// All three calls are made before the first frame, so the test also covers requests that wait for
// the login: they must arrive in call order, and the later ones must carry the ticket the login
// brought.
TEST(HostedBackend, SpeaksTheDocumentedWireFormAndNeverLogsTheTicketOrTheWholeDeviceId) {
    testing::FakeBackendServer server("B1C0");
    std::vector<std::string> logged;
    int listener = Log::AddListener([&](const LogLine& line) { logged.push_back(line.text); });
    // The extra slash at the end must not reach the wire: the paths expected below begin with a
    // single one.
    HostedBackend backend({"B1C0", server.Url() + "/"});
    const std::string device = "9f8e7d6c5b4a39281706";
    bool done = false;
    backend.LoginWithAndroidDeviceID(device, true, nullptr, nullptr);
    // A nullopt value asks for the key's removal and goes out as a JSON null, while the text goes
    // out quoted.
    backend.UpdateUserData({{"Coins", "5"}, {"Gone", std::nullopt}}, nullptr, nullptr);
    backend.GetUserData([&](const UserData&) { done = true; }, nullptr);
    FramesUntil(backend, [&] { return done; });
    // Removed before the first ASSERT, which returns from the test on failure. A listener left
    // behind would hold a reference to the dead vector.
    Log::RemoveListener(listener);
    ASSERT_TRUE(done);

    auto seen = server.Requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].path, "/Client/LoginWithAndroidDeviceID");
    // The login is what brings the ticket, so it has none to send.
    EXPECT_EQ(seen[0].authorization, "");
    EXPECT_NE(seen[0].body.find("\"TitleId\":\"B1C0\""), std::string::npos) << seen[0].body;
    EXPECT_NE(seen[0].body.find("\"AndroidDeviceId\":\"" + device + "\""), std::string::npos);
    EXPECT_NE(seen[0].body.find("\"CreateAccount\":true"), std::string::npos);
    EXPECT_EQ(seen[1].path, "/Client/UpdateUserData");
    EXPECT_EQ(seen[1].body, R"({"Data":{"Coins":"5","Gone":null}})");
    EXPECT_EQ(seen[2].path, "/Client/GetUserData");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(seen[2].authorization.rfind("ticket-", 0), 0u) << "later requests carry the session ticket";
    // Checks each line logged between the login call and the last answer. Only the complete device
    // id is forbidden, so a shortened one may appear.
    for (const auto& line : logged) {
        EXPECT_EQ(line.find(seen[2].authorization), std::string::npos) << line;
        EXPECT_EQ(line.find(device), std::string::npos) << line;
    }
}

// Runs one login against each bad answer in the table and expects the error callback, never the
// success callback, with a message that says what was wrong.
TEST(HostedBackend, SlowTruncatedAndNonsensicalAnswersEachGiveOneClearError) {
    // One row: answer fills in the response, error is the expected error name and says a piece of
    // the expected message. An empty error skips the name check, and an empty says matches any
    // message.
    struct Case {
        const char* name;
        std::function<void(httplib::Response&)> answer;
        const char* error;
        const char* says;
    };
    std::vector<Case> cases = {
        {"not json", [](httplib::Response& r) { r.set_content("<html>busy</html>", "text/html"); }, "InvalidResponse",
         "not JSON"},
        {"a login field of the wrong type",
         [](httplib::Response& r) { r.set_content(R"({"code":200,"data":{"PlayFabId":7}})", "application/json"); },
         "InvalidResponse", "its PlayFabId is not a text"},
        {"a code that is a text",
         [](httplib::Response& r) {
             // The login fields are in order here, so the quoted code alone must be enough to
             // refuse the answer.
             r.set_content(R"({"code":"200","status":"OK","data":{"PlayFabId":"P1","SessionTicket":"t"}})",
                           "application/json");
         },
         "InvalidResponse", "its code is not a whole number"},
        {"data that is not an object",
         [](httplib::Response& r) { r.set_content(R"({"code":200,"data":"P1"})", "application/json"); },
         "InvalidResponse", "its data is not an object"},
        {"its error is not a text",
         [](httplib::Response& r) {
             // The errorCode has the wrong type as well, but the message expected is the one about
             // error.
             r.status = 400;
             r.set_content(R"({"code":400,"error":{"name":"AccountBanned"},"errorCode":"1002"})", "application/json");
         },
         "InvalidResponse", "its error is not a text"},
        {"a flag that is a text",
         [](httplib::Response& r) {
             r.set_content(R"({"code":200,"data":{"PlayFabId":"P1","SessionTicket":"t","NewlyCreated":"yes"}})",
                           "application/json");
         },
         "InvalidResponse", "its NewlyCreated is not true or false"},
        {"an error answer",
         [](httplib::Response& r) {
             // The one well-formed refusal in the table: its own error name and message must reach
             // the caller unchanged.
             r.status = 400;
             r.set_content(
                 R"({"code":400,"status":"BadRequest","error":"AccountBanned","errorCode":1002,"errorMessage":"The account is banned"})",
                 "application/json");
         },
         "AccountBanned", "The account is banned"},
        {"truncated",
         [](httplib::Response& r) {
             // Announces more bytes than the body has, and the JSON itself breaks off inside a
             // key. Which error name results is left open, but there must be one, with a message.
             r.set_header("Content-Length", "400");
             r.set_content(R"({"code":200,"data":{"PlayFabId":"P1","Sess)", "application/json");
         },
         "", ""},
        {"slow",
         [](httplib::Response& r) {
             // Three times the 300 ms the backend is given below, so the answer comes too late
             // whatever it holds.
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
        // Waits for either outcome, so a login wrongly accepted ends the wait at once instead of
        // using up the whole limit.
        FramesUntil(backend, [&] { return error || succeeded; });
        ASSERT_TRUE(error) << "a bad answer must not count as a login";
        EXPECT_FALSE(succeeded);
        // Looks at the first character: an empty text begins with its terminator, which counts as
        // false.
        if (*c.error) {
            EXPECT_EQ(error->error, c.error) << error->GenerateErrorReport();
        }
        // Finding an empty text gives 0, never npos, so the truncated row passes here and relies
        // on the next check.
        EXPECT_NE(error->errorMessage.find(c.says), std::string::npos) << error->errorMessage;
        EXPECT_FALSE(error->errorMessage.empty());
    }
}

// Covers how updates made in one frame are joined, split and ordered. The payment keys must travel
// in the last request, so a save that breaks off may leave goods without their payment taken, but
// not the reverse.
TEST(HostedBackend, AFramesUpdatesAreOneSaveWithThePaymentLastAndNothingOfItSentAfterAFailure) {
    testing::FakeBackendServer server("B1C0");
    HostedBackend backend({"B1C0", server.Url()});
    backend.SetPaymentKeys({"Coins", "Gems"});
    bool loggedIn = false;
    backend.LoginWithAndroidDeviceID(
        "device", true, [&](const LoginResult&) { loggedIn = true; }, nullptr);
    // Logs in first, so the updates below are not held back by a pending login.
    FramesUntil(backend, [&] { return loggedIn; });
    ASSERT_TRUE(loggedIn);

    // Bodies of the update requests alone, in order of arrival; logins and reads are left out so
    // that the counts below are about saves.
    auto updates = [&] {
        std::vector<std::string> bodies;
        for (const auto& seen : server.Requests())
            if (seen.path == "/Client/UpdateUserData") bodies.push_back(seen.body);
        return bodies;
    };
    // Reads the account back through the backend. If no answer comes it returns an empty set, and
    // the comparisons below then fail.
    auto held = [&] {
        std::optional<UserData> data;
        backend.GetUserData([&](const UserData& d) { data = d; }, nullptr);
        FramesUntil(backend, [&] { return data.has_value(); });
        return data.value_or(UserData{});
    };
    // A coin pack as the game writes it: the payment, the goods, the receipt, one call each.
    int saved = 0;
    backend.UpdateUserData(
        {{"Gems", "40"}}, [&] { ++saved; }, nullptr);
    backend.UpdateUserData(
        {{"Coins", "1100"}}, [&] { ++saved; }, nullptr);
    backend.UpdateUserData(
        {{"StoreLog", "[1]"}}, [&] { ++saved; }, nullptr);
    // One request serves three calls, yet each call's own callback has to run.
    FramesUntil(backend, [&] { return saved == 3; });
    EXPECT_EQ(saved, 3);
    ASSERT_EQ(updates().size(), 1u);
    // The keys are in sorted order, not call order: Gems was written first but follows Coins.
    EXPECT_EQ(updates()[0], R"({"Data":{"Coins":"1100","Gems":"40","StoreLog":"[1]"}})");

    // Twelve keys take two requests; the payment goes in the full one at the end.
    auto bigSave = [&](const std::string& gems, int& errors) {
        // One key for each call: Gems, ten items and Coins make twelve calls, each with its own
        // error callback, hence the twelve errors expected below.
        backend.UpdateUserData({{"Gems", gems}}, nullptr, [&](const BackendError&) { ++errors; });
        for (int i = 0; i < 10; ++i)
            backend.UpdateUserData({{"Item" + std::to_string(i), gems}}, nullptr,
                                   [&](const BackendError&) { ++errors; });
        backend.UpdateUserData({{"Coins", gems}}, nullptr, [&](const BackendError&) { ++errors; });
    };
    struct Case {
        const char* name;
        std::size_t refused;  // which request of the save the server refuses
        std::size_t sent;     // how many of its requests arrive
        bool itemsStored;
    };
    // With request 0 refused, nothing more is sent and no item is stored. With request 1 refused,
    // request 0 has already stored Item0, while Coins and Gems keep their old values.
    const Case cases[] = {{"the first refused", 0, 1, false}, {"the last refused", 1, 2, true}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier saves stay in the server's list, so this count is also the index of the first
        // request of the coming save.
        const std::size_t before = updates().size();
        std::size_t seenOfSave = 0;
        // The counter moves only for updates, because the path is tested first. With refused at 1,
        // the first update compares 0 and is handled normally, and the second compares 1 and gets
        // the 500.
        server.Override([&](const httplib::Request& req, httplib::Response& res) {
            if (req.path != "/Client/UpdateUserData" || seenOfSave++ != c.refused) return false;
            res.status = 500;
            res.set_content(R"({"code":500,"error":"InternalServerError","errorCode":1110,"errorMessage":"busy"})",
                            "application/json");
            return true;
        });
        // Gives 11 and then 12, so a value left from the round before cannot pass for this
        // round's.
        const std::string gems = std::to_string(10 + ++round);
        int errors = 0;
        bigSave(gems, errors);
        FramesUntil(backend, [&] { return errors > 0; });
        // Fifty more single passes after the first error, giving a wrongly sent request or a
        // repeated callback time to show up.
        for (int i = 0; i < 50; ++i)
            FramesUntil(
                backend, [] { return false; }, 1);
        EXPECT_EQ(errors, 12) << "every caller hears of the failed save, once";
        auto bodies = updates();
        // Must stop the test on a mismatch, since the next line indexes the first new body.
        ASSERT_EQ(bodies.size() - before, c.sent);
        EXPECT_EQ(bodies[before].find("Gems"), std::string::npos) << bodies[before];
        // The hook refers to variables of this pass of the loop, so it has to go before they do.
        server.Override(nullptr);
        UserData now = held();
        EXPECT_EQ(now["Gems"], "40") << "the payment is never stored without its goods";
        EXPECT_EQ(now["Coins"], "1100");
        // The count is tested first, so a missing Item0 gives false without being looked up; the
        // result is then compared with the row's flag.
        EXPECT_EQ(now.count("Item0") && now["Item0"] == gems, c.itemsStored);
    }
}

// Tries three redirects: to another port, to a path on the same origin, and to another host name
// on the same port. Only the second may be followed.
TEST(HostedBackend, ARedirectIsFollowedWithinTheBackendsOriginAndNeverToAnother) {
    testing::FakeBackendServer server("B1C0");
    testing::FakeBackendServer elsewhere("B1C0");  // another port: another origin
    std::string sameServerOtherHost = server.Url();
    // The 9 is the length of 127.0.0.1. The new address leads to the same port under another name,
    // so an origin has to be compared by its host text as well as its port.
    sameServerOtherHost.replace(sameServerOtherHost.find("127.0.0.1"), 9, "localhost");
    // Atomic because httplib runs handlers on its own threads.
    std::atomic<int> loginsRedirected = 0;
    server.Override([&](const httplib::Request& req, httplib::Response& res) {
        // Only the first login is sent away; the second finds the counter at 1 and gets the normal
        // answer.
        if (req.path == "/Client/LoginWithAndroidDeviceID" && loginsRedirected++ == 0) {
            // A 307 or 308 keeps the method and the body, so following this one would post the
            // device id to the other server.
            res.status = 307;
            res.set_header("Location", elsewhere.Url() + "/Client/LoginWithAndroidDeviceID");
            return true;
        }
        if (req.path == "/Client/GetAccountInfo") {
            res.status = 307;
            // A relative address, which resolves to the backend's own origin.
            res.set_header("Location", "/Client/GetUserData?same");
            return true;
        }
        if (req.path == "/Client/UpdateUserData") {
            res.status = 308;
            res.set_header("Location", sameServerOtherHost + "/Client/UpdateUserData");
            return true;
        }
        return false;
    });
    HostedBackend backend({"B1C0", server.Url()});
    std::vector<BackendError> errors;
    auto onError = [&](const BackendError& e) { errors.push_back(e); };
    bool loggedIn = false;
    backend.LoginWithAndroidDeviceID(
        "device-credential", true, [&](const LoginResult&) { loggedIn = true; }, onError);
    FramesUntil(backend, [&] { return !errors.empty(); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(loggedIn);
    EXPECT_EQ(errors[0].error, "ConnectionError");
    EXPECT_NE(errors[0].errorMessage.find("another origin"), std::string::npos) << errors[0].errorMessage;
    EXPECT_TRUE(elsewhere.Requests().empty()) << "the title id and the device id went to another origin";

    // Logged in at the second try; a redirect on the backend's own origin keeps the ticket, one to another host
    // name on the same port is not followed, so the profile goes nowhere else.
    backend.LoginWithAndroidDeviceID(
        "device-credential", true, [&](const LoginResult&) { loggedIn = true; }, onError);
    bool read = false;
    backend.GetAccountInfo(nullptr, nullptr);  // answered by GetUserData: its fields are not there
    backend.GetUserData([&](const UserData&) { read = true; }, onError);
    // The read is the last of the three calls, so once it is answered the login has been answered
    // too.
    FramesUntil(backend, [&] { return read; });
    ASSERT_TRUE(loggedIn);
    backend.UpdateUserData({{"Coins", "1500"}}, nullptr, onError);
    // The refused login's error is still in the list, so the update's error is the second.
    FramesUntil(backend, [&] { return errors.size() > 1; });
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].errorMessage.find("another origin (http://localhost:"), std::string::npos)
        << errors[1].errorMessage;

    auto seen = server.Requests();
    std::vector<std::string> paths;
    for (const auto& r : seen) paths.push_back(r.path);
    // The fourth entry is the followed redirect and the fifth is the direct read. UpdateUserData
    // appears once: had the localhost redirect been followed, this same server would have recorded
    // it again.
    EXPECT_EQ(paths, (std::vector<std::string>{"/Client/LoginWithAndroidDeviceID", "/Client/LoginWithAndroidDeviceID",
                                               "/Client/GetAccountInfo", "/Client/GetUserData", "/Client/GetUserData",
                                               "/Client/UpdateUserData"}));
    // Checked first, because two empty tickets would also compare equal.
    EXPECT_FALSE(seen[2].authorization.empty());
    EXPECT_EQ(seen[3].authorization, seen[2].authorization) << "the same-origin redirect was followed";
    EXPECT_TRUE(elsewhere.Requests().empty());
}

// Plain http is accepted for the loopback addresses used above but not for another host. The
// problem is readable right after construction, and a login still reports it through its callback.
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
