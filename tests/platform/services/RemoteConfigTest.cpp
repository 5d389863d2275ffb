// Both remote-configuration stand-ins, from a folder and from an address.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "TempFolder.h"
#include "platform/core/MainQueue.h"
#include "platform/services/Failures.h"
#include "platform/services/FirebaseRemoteConfig.h"
#include "platform/services/GameServicesConfig.h"
#include "platform/services/Http.h"

namespace platform::services {
namespace {

// Frame loop without a backend, of at most 3000 passes. Unlike a silent wait it records a failure
// when the condition never holds, but ASSERT_TRUE returns only from this helper, so the calling
// test still goes on.
template <class F>
void FramesUntil(F done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
        Http::Poll();
        MainQueue::RunPosted();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done());
}

// Creates the folders on the way and replaces an existing file. The stream is a temporary, so the
// text is written out and the file closed before the function returns.
void Put(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << text;
}

// Follows one config through a fetch, an activation and a failing fetch, then tries a source
// folder that does not exist.
TEST(FirebaseRemoteConfig, AFetchedFolderIsReadOnlyOnceActivatedAndAFaultedFetchReportsFailure) {
    // The failure switches are shared by the whole process, so each test here starts with them
    // cleared.
    Failures::Reset();
    TempFolder folder;
    Put(folder.File("tuning/MiscellaneousConfig.json"), R"({"EasyMode": true})");
    Put(folder.File("tuning/LevelConfig2.json"), "[]");
    // Only the .json files become keys, named without their ending, so this one must not turn up
    // as notes.
    Put(folder.File("tuning/notes.txt"), "ignored");
    FirebaseRemoteConfig config{ConfigSource(folder.File("tuning"))};

    std::optional<FetchTaskStatus> fetched;
    config.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
    // The callback may not run inside FetchAsync, even for a local folder; it comes with a later
    // frame.
    EXPECT_FALSE(fetched);
    FramesUntil([&] { return fetched.has_value(); });
    EXPECT_EQ(*fetched, FetchTaskStatus::Done);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.GetString("MiscellaneousConfig"), "") << "fetched values wait for activation";
    bool activated = false;
    config.ActivateAsync([&](bool a) { activated = a; });
    FramesUntil([&] { return activated; });
    EXPECT_EQ(config.GetString("MiscellaneousConfig"), R"({"EasyMode": true})");
    EXPECT_EQ(config.GetString("LevelConfig2"), "[]");
    EXPECT_EQ(config.GetString("notes"), "");
    EXPECT_EQ(config.GetString("Missing"), "");

    // Makes the next fetch fail although the folder is unchanged, so the values seen afterwards
    // can only be those already active.
    Failures::Set("config", true);
    // Without the reset the old Done would end the next wait at once.
    fetched.reset();
    config.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
    FramesUntil([&] { return fetched.has_value(); });
    EXPECT_EQ(*fetched, FetchTaskStatus::Faulted);
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_EQ(config.GetString("MiscellaneousConfig"), R"({"EasyMode": true})") << "active values stay";
    Failures::Reset();

    FirebaseRemoteConfig missing{ConfigSource(folder.File("no-such-folder"))};
    fetched.reset();
    missing.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
    FramesUntil([&] { return fetched.has_value(); });
    EXPECT_EQ(*fetched, FetchTaskStatus::Faulted);
    EXPECT_NE(missing.LastError().find("--tuning"), std::string::npos) << missing.LastError();
}

// Goes through four configs: one that fetches and fills the cache, one that has to live on that
// cache, one without any cache, and one that shares only the player file.
TEST(GameServicesConfig, TheTesterSourceOverlaysItsFolderFallsBackToTheCacheAndSaysWhereValuesCameFrom) {
    Failures::Reset();
    TempFolder folder;
    Put(folder.File("tuning/MiscellaneousConfig.json"), R"({"TestingPlayFabIDs":[]})");
    Put(folder.File("tuning/EnemyConfig.json"), "[1]");
    // The same key as in the first folder, with another value. The second folder must win for it,
    // while EnemyConfig still comes from the first.
    Put(folder.File("tuning-tester/MiscellaneousConfig.json"), R"({"TestingPlayFabIDs":["P1"]})");
    GameServicesConfig config{ConfigSource(folder.File("tuning"), folder.File("tuning-tester")),
                              folder.File("cache.json"), folder.File("player")};
    // Three of the configs below append to this list, so each wait looks for the next size and
    // each check for the next index.
    std::vector<ConfigResponse> responses;
    config.AddFetchCompleted([&](const ConfigResponse& r) { responses.push_back(r); });

    EXPECT_EQ(config.GetJson("MiscellaneousConfig"), "{}") << "nothing before a fetch";
    // The outer optional tells whether the callback has come; the inner one holds an error and is
    // empty on success. That is why *signIn is expected to be false.
    std::optional<std::optional<std::string>> init, signIn;
    config.InitializeAsync([&](auto e) { init = e; });
    FramesUntil([&] { return init.has_value(); });
    config.SignInAnonymouslyAsync([&](auto e) { signIn = e; });
    FramesUntil([&] { return signIn.has_value(); });
    EXPECT_FALSE(*signIn);
    std::string player = config.PlayerId();
    EXPECT_FALSE(player.empty());

    config.FetchConfigs();
    FramesUntil([&] { return responses.size() == 1; });
    EXPECT_EQ(responses[0].status, ConfigRequestStatus::Success);
    EXPECT_EQ(responses[0].origin, ConfigOrigin::Remote);
    EXPECT_EQ(config.GetJson("MiscellaneousConfig"), R"({"TestingPlayFabIDs":["P1"]})");
    EXPECT_EQ(config.GetJson("EnemyConfig"), "[1]");

    // A later run whose fetch fails reads the kept values; a first run has only defaults.
    Failures::Set("network", true);
    // Has the same cache and player files as the first but no tester folder. With the network
    // switched off, its values can come only from what the first one kept.
    GameServicesConfig later{ConfigSource(folder.File("tuning")), folder.File("cache.json"), folder.File("player")};
    EXPECT_FALSE(later.IsReachable());
    later.AddFetchCompleted([&](const ConfigResponse& r) { responses.push_back(r); });
    later.FetchConfigs();
    FramesUntil([&] { return responses.size() == 2; });
    // Values from the cache still count as a success; only the origin tells them from fetched
    // ones.
    EXPECT_EQ(responses[1].status, ConfigRequestStatus::Success);
    EXPECT_EQ(responses[1].origin, ConfigOrigin::Cached);
    EXPECT_EQ(later.GetJson("EnemyConfig"), "[1]");
    // This cache file was never written and the player path is empty, so there is nothing to fall
    // back on and the status is Failed.
    GameServicesConfig fresh{ConfigSource(folder.File("tuning")), folder.File("none.json"), {}};
    fresh.AddFetchCompleted([&](const ConfigResponse& r) { responses.push_back(r); });
    fresh.FetchConfigs();
    FramesUntil([&] { return responses.size() == 3; });
    EXPECT_EQ(responses[2].status, ConfigRequestStatus::Failed);
    EXPECT_EQ(responses[2].origin, ConfigOrigin::Default);
    Failures::Reset();

    GameServicesConfig again{ConfigSource(folder.File("tuning")), {}, folder.File("player")};
    // Both still hold the first config's answers, which would end the waits below too early.
    init.reset();
    signIn.reset();
    again.InitializeAsync([&](auto e) { init = e; });
    FramesUntil([&] { return init.has_value(); });
    again.SignInAnonymouslyAsync([&](auto e) { signIn = e; });
    FramesUntil([&] { return signIn.has_value(); });
    // Only the player file links this config to the first, so an equal id must have come from
    // there.
    EXPECT_EQ(again.PlayerId(), player) << "the anonymous player is kept on the device";
}

// One server plays both environments and chooses its answer by the query, so the recorded queries
// show what each kind of source asked for.
TEST(RemoteConfig, AnAddressAnswersOneObjectOfKeysAndTheTesterSourceAsksForDevelopment) {
    Failures::Reset();
    std::vector<std::string> queries;
    testing::LoopbackServer server([&](const httplib::Request& req, httplib::Response& res) {
        bool dev = req.get_param_value("environment") == "development";
        queries.push_back(dev ? "development" : "players");
        // Valid JSON, but an array where an object of keys is needed.
        if (req.path == "/bad") return res.set_content("[1,2]", "application/json");
        // The values come in different forms: an object, a text that itself holds JSON, and an
        // array. The checks below show how each is handed out.
        res.set_content(dev ? R"({"MiscellaneousConfig":{"TestingPlayFabIDs":["P1"]},"../Escape":"x"})"
                            : R"({"MiscellaneousConfig":"{\"EasyMode\":true}","Tips":["a"]})",
                        "application/json");
    });
    FirebaseRemoteConfig firebase{ConfigSource(server.Url() + "/tuning")};
    std::optional<FetchTaskStatus> fetched;
    firebase.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
    FramesUntil([&] { return fetched.has_value(); });
    bool activated = false;
    firebase.ActivateAsync([&](bool a) { activated = a; });
    FramesUntil([&] { return activated; });
    // A text value is given out as its content, with the escapes undone.
    EXPECT_EQ(firebase.GetString("MiscellaneousConfig"), R"({"EasyMode":true})");
    // Any other value is given out as its JSON text.
    EXPECT_EQ(firebase.GetString("Tips"), R"(["a"])");

    // The third argument is the query to add to the address. The empty paths leave this config
    // without a cache or a player file.
    GameServicesConfig tester{ConfigSource(server.Url() + "/tuning", {}, "environment=development"), {}, {}};
    int answers = 0;
    tester.AddFetchCompleted([&](const ConfigResponse&) { ++answers; });
    tester.FetchConfigs();
    FramesUntil([&] { return answers == 1; });
    EXPECT_EQ(tester.GetJson("MiscellaneousConfig"), R"({"TestingPlayFabIDs":["P1"]})");
    EXPECT_EQ(tester.GetJson("../Escape"), "{}") << "a key that is not a plain name is dropped";
    // Checked before the bad address is fetched, since that request would add a third entry.
    EXPECT_EQ(queries, (std::vector<std::string>{"players", "development"}));

    FirebaseRemoteConfig bad{ConfigSource(server.Url() + "/bad")};
    fetched.reset();
    bad.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
    FramesUntil([&] { return fetched.has_value(); });
    EXPECT_EQ(*fetched, FetchTaskStatus::Faulted);
    EXPECT_NE(bad.LastError().find("not one JSON object"), std::string::npos) << bad.LastError();
}

// Sends one answer far past the nesting limit and one exactly at it, so the limit is tested from
// both sides.
TEST(RemoteConfig, TuningNestedTooDeepIsRefusedFromAnAddressAsFromAFolder) {
    Failures::Reset();
    // Enough levels to exhaust the stack of a recursive reader that did not count them.
    const int depth = 100000;
    const std::string deep = "{\"EnergyConfigData\": " + std::string(depth, '[') + std::string(depth, ']') + "}";
    // The outer object is one level and the arrays are 255, which makes 256, the deepest that is
    // still accepted.
    const std::string fits = "{\"EnergyConfigData\": " + std::string(255, '[') + std::string(255, ']') + "}";
    testing::LoopbackServer server([&](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.path == "/deep" ? deep : fits, "application/json");
    });
    for (const char* path : {"/deep", "/fits"}) {
        // A new config for each path, so the error of the first cannot be mistaken for one of the
        // second.
        FirebaseRemoteConfig config{ConfigSource(server.Url() + path)};
        std::optional<FetchTaskStatus> fetched;
        config.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
        FramesUntil([&] { return fetched.has_value(); });
        if (std::string(path) == "/deep") {
            EXPECT_EQ(*fetched, FetchTaskStatus::Faulted);
            EXPECT_NE(config.LastError().find("nested deeper than 256 levels"), std::string::npos)
                << config.LastError();
        } else {
            EXPECT_EQ(*fetched, FetchTaskStatus::Done) << config.LastError();
        }
    }
}

// Checks that the size limit applies to the sum of the files in a folder just as to a single
// answer, and that going past it fails the whole fetch.
TEST(RemoteConfig, TuningPastTheSizeLimitIsRefusedWholeFromAFolderAsFromAnAddress) {
    Failures::Reset();
    TempFolder folder;
    // Two keys that fit apart and not together, as files and as one answer.
    const std::string big = "[\"" + std::string(kMaxTuningBytes / 2, 'x') + "\"]";
    Put(folder.File("tuning/PurchaseConfig.json"), big);
    Put(folder.File("fits/PurchaseConfig.json"), big);
    Put(folder.File("tuning/LevelConfig.json"), big);
    // The same two values as in the tuning folder, joined into one object.
    const std::string answer = "{\"PurchaseConfig\": " + big + ", \"LevelConfig\": " + big + "}";
    testing::LoopbackServer server([&](const httplib::Request& req, httplib::Response& res) {
        // The /fits path sends one of the two keys; any other path sends both.
        res.set_content(req.path == "/fits" ? "{\"PurchaseConfig\": " + big + "}" : answer, "application/json");
    });
    // Each source with whether its fetch should succeed: a folder and an address past the limit,
    // and one of each within it.
    const std::pair<std::string, bool> sources[] = {{folder.File("tuning"), false},
                                                    {folder.File("fits"), true},
                                                    {server.Url() + "/all", false},
                                                    {server.Url() + "/fits", true}};
    for (const auto& [source, fits] : sources) {
        SCOPED_TRACE(source);
        FirebaseRemoteConfig config{ConfigSource(source)};
        std::optional<FetchTaskStatus> fetched;
        config.FetchAsync(TimeSpan(), [&](FetchTaskStatus s) { fetched = s; });
        FramesUntil([&] { return fetched.has_value(); });
        EXPECT_EQ(*fetched, fits ? FetchTaskStatus::Done : FetchTaskStatus::Faulted) << config.LastError();
        if (!fits) {
            // The message has to state the limit itself, so whoever reads it knows how far to cut
            // down.
            EXPECT_NE(config.LastError().find(std::to_string(kMaxTuningBytes)), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace platform::services
