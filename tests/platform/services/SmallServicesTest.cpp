// Preferences, links, image download and the HTTP client's limits.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "TempFolder.h"
#include "platform/core/MainQueue.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"
#include "platform/services/ImageDownload.h"
#include "platform/services/Links.h"
#include "platform/services/Preferences.h"

namespace platform::services {
namespace {

TEST(Preferences, AreWrittenWholeAndADamagedFileIsKeptAsideNotLost) {
    TempFolder folder;
    std::string path = folder.File("preferences.json");
    Preferences::Load(path);
    EXPECT_FALSE(Preferences::HasKey("GroupDownloadStatus"));
    Preferences::SetString("GroupDownloadStatus", "[\n  {\n    \"BiomType\": 1\n  }\n]");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("Other", "x");
    Preferences::Load(path);
    EXPECT_EQ(Preferences::GetString("GroupDownloadStatus"), "[\n  {\n    \"BiomType\": 1\n  }\n]");
    EXPECT_FALSE(Preferences::HasKey("Other")) << "only what was saved comes back";

    std::ofstream(path) << "{\"half";
    Preferences::Load(path);
    EXPECT_FALSE(Preferences::HasKey("GroupDownloadStatus"));
    EXPECT_EQ(DataFolder::Read(path + ".damaged"), "{\"half");
}

TEST(Links, OnlyWebAddressesAreOpened) {
    Links::SetRecording(true);
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-oProxyCommand=x", "https://", "http://a b",
                            "ftp://host/x", ""})
        EXPECT_FALSE(Links::Open(bad)) << bad;
    EXPECT_TRUE(Links::Open("https://discord.gg/brindlecove"));
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://discord.gg/brindlecove"});
}

TEST(ImageDownload, FetchesWebAddressesOnlyWithinItsLimits) {
    Failures::Reset();
    testing::LoopbackServer server([](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/event.png") return res.set_content("\x89PNG....", "image/png");
        if (req.path == "/huge.png")
            return res.set_content(std::string(ImageDownload::kMaxBytes + 10, 'x'), "image/png");
        res.status = 404;
    });
    TempFolder folder;
    std::ofstream(folder.File("local.png")) << "secret";
    struct Case {
        std::string url;
        bool ok;
        const char* says;
    };
    std::vector<Case> cases = {{server.Url() + "/event.png", true, ""},
                               {server.Url() + "/huge.png", false, "larger than"},
                               {server.Url() + "/none.png", false, "HTTP 404"},
                               {"file://" + folder.File("local.png"), false, "only http and https"},
                               {folder.File("local.png"), false, "only http and https"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        std::optional<ImageDownload::Result> result;
        ImageDownload::Get(c.url, [&](const ImageDownload::Result& r) { result = r; });
        EXPECT_FALSE(result);
        for (int i = 0; i < 3000 && !result; ++i) {
            Http::Poll();
            MainQueue::RunPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(result);
        EXPECT_EQ(result->ok, c.ok) << result->error;
        if (c.ok) {
            EXPECT_EQ(result->bytes, "\x89PNG....");
        } else {
            EXPECT_NE(result->error.find(c.says), std::string::npos) << result->error;
        }
    }
}

TEST(Http, AServerThatStallsIsGivenUpOnAfterTheStallTimeNotTheWholeTimeout) {
    testing::LoopbackServer server([](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content("late", "text/plain");
    });
    HttpRequest request;
    request.url = server.Url() + "/tuning";
    request.timeout = std::chrono::seconds(20);
    request.stallTimeout = std::chrono::seconds(1);
    std::optional<HttpResponse> response;
    const auto start = std::chrono::steady_clock::now();
    Http::Start(request, [&](HttpResponse r) { response = r; });
    for (int i = 0; i < 5000 && !response; ++i) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, "nothing arrived for 1000 ms");
    EXPECT_LT(took, std::chrono::milliseconds(2400));
}

}  // namespace
}  // namespace platform::services
