// The level-content loader: folder and address sources, progress, checking, and moving in whole.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "TempFolder.h"
#include "platform/core/MainQueue.h"
#include "platform/services/ContentLoader.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Failures.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

// Pumps frames for one loader and counts them. The count keeps growing over several Until calls,
// so it measures a single download only after the first call.
struct Frames {
    ContentLoader& loader;
    int count = 0;
    template <class F>
    void Until(F done) {
        for (int i = 0; i < 3000 && !done(); ++i, ++count) {
            MainQueue::RunPosted();
            Http::Poll();
            loader.Update();
            if (!done()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(done());
    }
};

// The temporary stream is closed at the end of its statement, so the whole text is in the file
// before the loader looks at it.
void Put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

TEST(ContentLoader, AFolderDeliversOverAboutThirtyFramesWithRisingProgressAndMovesTheBundleInWhole) {
    Failures::Reset();
    TempFolder folder;
    Put(folder.File("source/Forest.json"), R"({"tiles":[1,2]})");
    // This JSON stops in the middle on purpose: the file exists and can be read, but it must be
    // refused as damaged.
    Put(folder.File("source/Desert.json"), R"({"tiles":)");
    Put(folder.File("built/Enemies.json"), R"({"bodies":[]})");
    // A real file outside the source folder. A label that climbs out would find it, so the
    // refusals below must come from checking the label and not from a missing file.
    Put(folder.File("secret.json"), R"({"x":1})");
    ContentLoader loader({folder.File("source"), folder.File("built"), folder.File("data/bundles")});
    Frames frames{loader};

    EXPECT_TRUE(loader.IsOnDevice("Enemies")) << "bundles in the build need no fetch";
    EXPECT_FALSE(loader.IsOnDevice("Forest"));
    std::vector<float> progress;
    std::optional<bool> ok;
    loader.DownloadDependencies(
        "Forest", [&](float p) { progress.push_back(p); }, [&](bool good, const std::string&) { ok = good; });
    frames.Until([&] { return ok.has_value(); });
    EXPECT_TRUE(*ok);
    // The bounds leave a few frames of slack around thirty. A local file that arrived at once
    // would fail the lower one.
    EXPECT_GE(frames.count, 29);
    EXPECT_LE(frames.count, 33);
    ASSERT_GE(progress.size(), 20u);
    // Sorted order allows equal neighbours, so progress may stand still between frames but must
    // not fall.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(loader.IsOnDevice("Forest"));
    EXPECT_EQ(DataFolder::Read(folder.File("data/bundles/Forest.json")), R"({"tiles":[1,2]})");

    struct Case {
        const char* label;
        const char* says;
    };
    for (Case c : {Case{"Desert", "damaged"}, Case{"Jungle", "has no"}, Case{"../secret", "not a content label"},
                   Case{"Forest/../../secret", "not a content label"}}) {
        SCOPED_TRACE(c.label);
        std::optional<std::string> error;
        loader.DownloadDependencies(c.label, nullptr, [&](bool good, const std::string& e) {
            EXPECT_FALSE(good);
            error = e;
        });
        frames.Until([&] { return error.has_value(); });
        EXPECT_NE(error->find(c.says), std::string::npos) << *error;
    }
    // Neither the final name nor the temporary one may remain, or a later IsOnDevice or Load could
    // meet half a bundle.
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/bundles/Desert.json"))) << "nothing of a bad bundle";
    EXPECT_FALSE(std::filesystem::exists(folder.File("data/bundles/Desert.json.tmp")));

    // The outer optional tells whether the callback has run, and the inner one whether it brought
    // any text. A single optional could not tell a failed load from one still waiting.
    std::optional<std::optional<std::string>> loaded;
    Put(folder.File("source/Castle.json"), R"({"boss":true})");
    loader.Load("Castle", [&](std::optional<std::string> text) { loaded = text; });
    frames.Until([&] { return loaded.has_value(); });
    EXPECT_EQ(*loaded, std::optional<std::string>(R"({"boss":true})")) << "a missing bundle is fetched on first use";
}

TEST(ContentLoader, AnAddressIsFetchedWithProgressAndTheDownloadSwitchFailsIt) {
    Failures::Reset();
    TempFolder folder;
    // The body is 300012 bytes of valid JSON, large enough to make a transfer worth reporting on,
    // and it is compared in full with the stored file.
    std::string big = "{\"tiles\":\"" + std::string(300000, 't') + "\"}";
    testing::LoopbackServer server([&](const httplib::Request& req, httplib::Response& res) {
        if (req.path == "/content/Forest.json") return res.set_content(big, "application/json");
        res.status = 404;
    });
    // The address ends with a slash and the label follows it with .json, so "Forest" asks for
    // /content/Forest.json. The second folder is left empty, so no bundle comes with the build.
    ContentLoader loader({server.Url() + "/content/", {}, folder.File("bundles")});
    Frames frames{loader};
    std::vector<float> progress;
    std::optional<bool> ok;
    loader.DownloadDependencies(
        "Forest", [&](float p) { progress.push_back(p); }, [&](bool good, const std::string&) { ok = good; });
    frames.Until([&] { return ok.has_value(); });
    EXPECT_TRUE(*ok);
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(DataFolder::Read(folder.File("bundles/Forest.json")), big);

    std::optional<std::string> error;
    loader.DownloadDependencies("Castle", nullptr, [&](bool, const std::string& e) { error = e; });
    frames.Until([&] { return error.has_value(); });
    EXPECT_NE(error->find("HTTP 404"), std::string::npos) << *error;

    // The server has no Desert either and would answer 404, so the error text is what shows that
    // the switch stopped the download.
    Failures::Set("download", true);
    // Without this reset the wait below would end at once on the error left by Castle.
    error.reset();
    loader.DownloadDependencies("Desert", nullptr, [&](bool, const std::string& e) { error = e; });
    frames.Until([&] { return error.has_value(); });
    EXPECT_NE(error->find("switched to fail"), std::string::npos);
    // The switch is shared by the process and would make downloads fail in later tests if it
    // stayed on.
    Failures::Reset();
}

}  // namespace
}  // namespace platform::services
