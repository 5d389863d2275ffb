// Preferences, links, image download and the HTTP client's limits.

#include <atomic>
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
    // The value is itself JSON text with quotes and line breaks, so it comes back equal only if
    // the file escapes and restores them.
    Preferences::SetString("GroupDownloadStatus", "[\n  {\n    \"BiomType\": 1\n  }\n]");
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetString("Other", "x");
    // Load replaces what is in memory instead of adding to it, which is why "Other", set after the
    // save, is gone.
    Preferences::Load(path);
    EXPECT_EQ(Preferences::GetString("GroupDownloadStatus"), "[\n  {\n    \"BiomType\": 1\n  }\n]");
    EXPECT_FALSE(Preferences::HasKey("Other")) << "only what was saved comes back";

    // Cut off inside a string, so it cannot be parsed. The temporary stream closes at the end of
    // the statement, so the text is on disk before Load reads it.
    std::ofstream(path) << "{\"half";
    Preferences::Load(path);
    EXPECT_FALSE(Preferences::HasKey("GroupDownloadStatus"));
    EXPECT_EQ(DataFolder::Read(path + ".damaged"), "{\"half");
}

TEST(Links, OnlyWebAddressesAreOpened) {
    Links::SetRecording(true);
    // Each is refused on a ground of its own: another scheme, a leading dash with no scheme, a
    // missing host, a space in the host, or no text at all.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "-oProxyCommand=x", "https://", "http://a b",
                            "ftp://host/x", ""})
        EXPECT_FALSE(Links::Open(bad)) << bad;
    EXPECT_TRUE(Links::Open("https://discord.gg/brindlecove"));
    // The record holds the one good address alone, so the refused ones did not get as far as being
    // opened.
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://discord.gg/brindlecove"});
}

TEST(ImageDownload, FetchesWebAddressesOnlyWithinItsLimits) {
    Failures::Reset();
    testing::LoopbackServer server([](const httplib::Request& req, httplib::Response& res) {
        // Eight bytes that only begin like a picture. They come back unchanged below, so the
        // download hands over what it received without decoding it.
        if (req.path == "/event.png") return res.set_content("\x89PNG....", "image/png");
        // Ten bytes past the limit, so it is the size that fails this case; the status and the
        // type are those of a good picture.
        if (req.path == "/huge.png")
            return res.set_content(std::string(ImageDownload::kMaxBytes + 10, 'x'), "image/png");
        res.status = 404;
    });
    TempFolder folder;
    // The file really exists, so the two local cases fail because of their address and not because
    // nothing is there.
    std::ofstream(folder.File("local.png")) << "secret";
    struct Case {
        std::string url;
        bool ok;
        // A piece of the expected error text; not looked at when `ok` is true.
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
        // The callback does not run inside Get, not even for an address that is refused outright.
        EXPECT_FALSE(result);
        // Nothing else drives transfers or the main queue here, so each pass pumps both. With a
        // sleep of 1 ms a pass, the wait gives up after 3 seconds at the earliest.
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
        // Chosen to lie between the two limits set below: longer than the stall time of 1 second,
        // shorter than the whole timeout of 20.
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
    // Allows at least 5 seconds, so a client that wrongly waited for the late answer would still
    // finish and then fail on the error text.
    for (int i = 0; i < 5000 && !response; ++i) {
        Http::Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(response);
    EXPECT_EQ(response->error, "nothing arrived for 1000 ms");
    // Under the server's 2500 ms, which proves that the client gave up before the answer came.
    EXPECT_LT(took, std::chrono::milliseconds(2400));
}

TEST(Http, ARedirectIsFollowedWithinItsOriginAndNeverToAnother) {
    // Atomic because the handler that counts runs on the server's thread while the test reads the
    // value.
    std::atomic<int> reachedElsewhere = 0;
    testing::LoopbackServer elsewhere([&](const httplib::Request&, httplib::Response& res) {
        ++reachedElsewhere;
        res.set_content("elsewhere", "text/plain");
    });
    // Filled in once the server below is running and its address is known; the handler captures it
    // by reference and so sees the later value.
    std::string sameServerOtherHost;
    testing::LoopbackServer server([&](const httplib::Request& req, httplib::Response& res) {
        // Echoes the method and body, so the test can see what the request had become after the
        // redirect.
        if (req.path == "/landing") return res.set_content(req.method + " " + req.body, "text/plain");
        res.status = std::stoi(req.get_param_value("status"));
        const std::string to = req.get_param_value("to");
        res.set_header("Location", to == "here"   ? std::string("/landing")
                                   : to == "port" ? elsewhere.Url() + "/landing"
                                                  : sameServerOtherHost + "/landing");
    });
    sameServerOtherHost = server.Url();
    sameServerOtherHost.replace(sameServerOtherHost.find("127.0.0.1"), 9, "localhost");
    struct Case {
        const char* method;
        int status;
        const char* to;  // here, another port, another host name
        const char* answer;
    };
    // 307 repeats the request as it was, so "POST login" arrives; 303 turns it into a GET without
    // a body, which the landing page echoes as "GET ". A null answer marks a redirect that must be
    // refused.
    const Case cases[] = {{"GET", 302, "here", "GET "},   {"POST", 307, "here", "POST login"},
                          {"POST", 303, "here", "GET "},  {"GET", 301, "port", nullptr},
                          {"POST", 307, "port", nullptr}, {"POST", 308, "host", nullptr},
                          {"GET", 302, "host", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(c.status) + " to " + c.to);
        HttpRequest request;
        request.method = c.method;
        request.url = server.Url() + "/start?status=" + std::to_string(c.status) + "&to=" + c.to;
        if (request.method == "POST") request.body = "login";
        std::optional<HttpResponse> response;
        Http::Start(request, [&](HttpResponse r) { response = r; });
        for (int i = 0; i < 3000 && !response; ++i) {
            Http::Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(response);
        if (c.answer) {
            EXPECT_TRUE(response->Ok()) << response->error;
            EXPECT_EQ(response->body, c.answer);
        } else {
            EXPECT_FALSE(response->Ok());
            EXPECT_NE(response->error.find("redirected to another origin"), std::string::npos) << response->error;
        }
    }
    // Counts visits to the server on the other port. A redirect followed to the other host name
    // would land on the first server again and is caught by the error check in the loop.
    EXPECT_EQ(reachedElsewhere, 0) << "nothing reached another origin";
}

}  // namespace
}  // namespace platform::services
