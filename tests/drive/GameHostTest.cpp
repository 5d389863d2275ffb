// The host over the real game, in this process: what `tune`, `fail`, `clock`, the start counter and a restart's
// state file do to the game that runs. (The game keeps statics: CTest runs each case in a process of its own.)

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include "FakeBackendServer.h"
#include "content/kit/Kit.h"
#include "drive/DriveFixture.h"
#include "drive/GameHost.h"
#include "economy/shop/screens/StorePurchaseUI.h"
#include "platform/core/Autoplay.h"
#include "platform/core/Clock.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/Random.h"
#include "platform/json/Value.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/Failures.h"
#include "platform/services/Services.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using platform::json::Parse;

using test::kMorning;

// The cases that need a game build a RunSetup with Fresh, make a GameHost from it and usually set
// tuning, failures or the clock before Start, then step Frame by hand. The outcome is read through
// the host, from the platform's globals or from files. The fixture owns one folder per process,
// emptied before and after a case, and the data folder below it is what hands state from one host
// to the next. The last two cases run no game and check the text helpers alone.
class DriveHost : public ::testing::Test {
protected:
    // The process id keeps cases that CTest runs side by side out of each other's folders.
    fs::path root = fs::temp_directory_path() / ("gamehost-" + std::to_string(::getpid()));

    void SetUp() override {
        // Process ids come round again, so a killed run may have left a folder of this name; its
        // start count would change the numbers drawn.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    // Runs after the test body has returned, so the hosts local to the body are already destroyed
    // when their folder goes.
    void TearDown() override { fs::remove_all(root); }

    // Two calls within a case name the same data folder, so a second host goes on from what the
    // first one stored. The folder is only named here, not made.
    RunSetup Fresh() {
        RunSetup s;
        s.dataDir = (root / "data").string();
        s.clockTicks = kMorning;
        s.seed = 5;
        return s;
    }
    // A file that cannot be opened reads as empty text, so a missing file shows up as a failed
    // comparison in the caller.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // The stream is a temporary, closed at the end of its statement, so the text is in the file
    // before the caller goes on.
    static void Write(const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
};

TEST_F(DriveHost, TunePatchesAnOverlayOfTheTuningFoldersThatTheGameReads) {
    Write(root / "base/tuning/Economy.json", R"({"coins": 1, "level": 4, "shop": {"price": 2}})");
    Write(root / "base/tuning-tester/Bonus.json", R"({"rate": 2})");
    RunSetup setup = Fresh();
    setup.tuning = (root / "base/tuning").string();
    GameHost host(setup);
    // A patch merges: coins goes from 1 to 5, null removes level, and shop, which is not named,
    // stays. The next call patches below /shop only, giving price 3 and a new sale.
    host.Tune(false, "Economy", "", R"({"coins": 5, "level": null})");
    host.Tune(false, "Economy", "/shop", R"({"price": 3, "sale": true})");
    // Goes to the testers alone: they get 7 while the players keep 5.
    host.Tune(true, "Economy", "/coins", "7");
    // No source file has this key, so the patch has to create it.
    host.Tune(false, "Fresh", "", R"({"on": true})");
    // The key becomes a file name, so one that climbs out of the folder must be refused.
    EXPECT_THROW(host.Tune(false, "../Economy", "", "1"), std::runtime_error);
    EXPECT_THROW(host.Tune(false, "Economy", "/missing/deep", "1"), std::exception);
    EXPECT_EQ(Read(root / "base/tuning/Economy.json"), R"({"coins": 1, "level": 4, "shop": {"price": 2}})")
        << "the source folder is never written";

    host.Start("KitGallery");
    auto& config = platform::services::Firebase();
    bool fetched = false, activated = false;
    // The callback is awaited by running frames. The limit of 10 turns an answer that does not
    // come into a failed assertion instead of an endless loop.
    config.FetchAsync(platform::TimeSpan(0), [&](platform::services::FetchTaskStatus) { fetched = true; });
    for (int i = 0; i < 10 && !fetched; ++i) host.Frame();
    ASSERT_TRUE(fetched);
    // Fetched values are activated in a second step, and the values are read only after its
    // callback.
    config.ActivateAsync([&](bool) { activated = true; });
    for (int i = 0; i < 10 && !activated; ++i) host.Frame();
    const auto players = Parse(config.GetString("Economy"));
    EXPECT_EQ(players.At("/coins")->AsInt64(), 5);
    // At gives a null pointer for a path that is not there, so this tells a removed key from one
    // stored as null.
    EXPECT_EQ(players.At("/level"), nullptr);
    EXPECT_EQ(players.At("/shop/price")->AsInt64(), 3);
    EXPECT_TRUE(players.At("/shop/sale")->AsBool());
    EXPECT_TRUE(Parse(config.GetString("Fresh")).At("/on")->AsBool());

    // The testers see the players' value with their own patch on top, and keep the keys of their own folder.
    const fs::path testers = root / "data/drive-tuning/tuning-tester";
    const auto tester = Parse(Read(testers / "Economy.json"));
    EXPECT_EQ(tester.At("/coins")->AsInt64(), 7);
    // No tester patch named the price, so 3 can only have come from the players' patched value.
    EXPECT_EQ(tester.At("/shop/price")->AsInt64(), 3);
    // No Tune call touched Bonus, so the overlay must also copy files that stay as they were.
    EXPECT_TRUE(fs::exists(testers / "Bonus.json"));
}

TEST_F(DriveHost, TheClockMovesWithTheFramesAndBySteps) {
    GameHost host(Fresh());
    // Moved before Start, so the game already begins 25 hours after the setup's clock.
    host.MoveClock(25 * 3600);
    host.Fail("write", true);
    host.Fail("network", false);
    EXPECT_THROW(host.Fail("gremlins", true), std::runtime_error);
    host.Start("KitGallery");  // two frames: the load, then the first drawn one
    // A tick is 100 ns, so a second has 10,000,000 of them.
    const std::int64_t started = kMorning + 25 * 3600 * 10'000'000ll;
    // Two frames of 1/60 s are 333,333.3 ticks, cut to whole ticks.
    EXPECT_EQ(platform::Clock::Now().Ticks(), started + 333'333);
    // With the two frames of Start these make 60. Adding a rounded 166,666 ticks a frame would end
    // at 9,999,960, so the host has to carry the fraction along.
    for (int i = 0; i < 58; ++i) host.Frame();
    EXPECT_EQ(platform::Clock::Now().Ticks(), started + 10'000'000) << "60 frames are one second, to the tick";
    host.MoveClock(-2 * 86400);
    // From 09:00:00 on 7 March, 25 hours and one second on is 10:00:01 on the 8th, and two days
    // back is the 6th.
    EXPECT_EQ(platform::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss"), "2031-03-06 10:00:01");
    EXPECT_EQ(platform::Clock::UtcOffset().Ticks(), 0);
    EXPECT_TRUE(platform::services::Failures::Fails(platform::services::Service::Write));
    // Failing writes must leave reads working, and switching the network failure off must not
    // switch anything on.
    EXPECT_FALSE(platform::services::Failures::Fails(platform::services::Service::Read));
    EXPECT_EQ(platform::services::DeviceUniqueIdentifier(), GameHost::DeviceId());
}

// The start count kept in the data folder is mixed into the seed, so a restart does not replay the
// same numbers, while the same seed and count give the same run.
TEST_F(DriveHost, EachStartOfTheSameDataDrawsOtherNumbers) {
    std::uint64_t first = 0, second = 0;
    {
        GameHost host(Fresh());
        host.Start("KitGallery");
        // Drawn straight after Start each time, so the three values stand at the same place in
        // their sequences.
        first = platform::Random::Shared().NextUInt64();
    }
    {
        GameHost host(Fresh());
        host.Start("KitGallery");
        second = platform::Random::Shared().NextUInt64();
    }
    EXPECT_NE(first, second);
    EXPECT_EQ(Read(root / "data/drive-starts"), "2\n");
    // With the count gone the next start is number 1 again, which is why it must repeat the first
    // value.
    fs::remove_all(root / "data");
    GameHost again(Fresh());
    again.Start("KitGallery");
    EXPECT_EQ(platform::Random::Shared().NextUInt64(), first) << "the same seed on fresh data draws the same";
}

TEST_F(DriveHost, AHostedLoginAnsweredWithAFieldOfTheWrongTypeIsSaidAndReloadLogsInOnceTheServerRecovers) {
    platform::services::testing::FakeBackendServer server("B1C0");
    // Atomic because the server answers on a thread of its own while the test changes the flag.
    std::atomic<bool> broken = true;
    server.Override([&](const httplib::Request& req, httplib::Response& res) {
        // Returning false leaves the request to the server's usual answer, so only the login is
        // spoilt, and only while broken is set.
        if (!broken || req.path != "/Client/LoginWithAndroidDeviceID") return false;
        // The code is the text "200" where a number belongs; the rest looks like a good login, so
        // this one field must be what is refused.
        res.set_content(R"({"code":"200","status":"OK","data":{"PlayFabId":"P1","SessionTicket":"t"}})",
                        "application/json");
        return true;
    });
    RunSetup setup = Fresh();
    setup.backendTitle = "B1C0";
    setup.backendUrl = server.Url();
    GameHost host(setup);
    host.Start("");
    // Counts game time at 60 frames a second, so 10 seconds are at most 600 frames. The short
    // sleep gives the server's thread real time to answer, as frames alone would run out too fast.
    // The condition is asked once more after the last frame.
    auto within = [&](double seconds, auto done) {
        for (int i = 0; i < seconds * 60 && !done(); ++i) {
            host.Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        return done();
    };
    auto logins = [&] {
        int n = 0;
        for (const auto& r : server.Requests()) n += r.path == "/Client/LoginWithAndroidDeviceID";
        return n;
    };
    ASSERT_TRUE(within(10, [&] { return host.TextShown("Couldn't connect to server"); })) << host.Screen();
    EXPECT_TRUE(host.Logged("its code is not a whole number"));
    // One request so far: the refused answer was not followed by a silent retry.
    EXPECT_EQ(logins(), 1);

    broken = false;
    ASSERT_TRUE(within(15, [&] { return host.Shown({"SomethingWentWrongButton"}); })) << host.Screen();
    // The error window's close is tried before the button, and each is tapped only when shown, so
    // the case holds whether or not the window is still up.
    for (const char* control : {"ErrorScreen/Window/Close", "SomethingWentWrongButton"}) {
        if (host.Shown({control})) {
            EXPECT_EQ(host.Tap({control}), std::nullopt) << control;
        }
    }
    // A new account: the first-run tutorial follows the login.
    ASSERT_TRUE(within(15, [&] { return logins() == 2 && !host.Shown({"LoadingScreen"}); })) << host.Screen();
    // The bad answer was handled as a failed login, not caught as an error of the game.
    EXPECT_TRUE(host.TakeErrors().empty());
}

TEST_F(DriveHost, ARestartHandsOnEverythingTheNextProcessNeeds) {
    RunSetup setup = Fresh();
    setup.tuning = (root / "base/tuning").string();
    setup.scene = "KitControls";
    setup.temporaryData = true;
    setup.scriptPath = "-";
    // A script from standard input cannot be read a second time, so its text must travel in the
    // state along with the path "-".
    setup.scriptText = "start\nrestart\nexpect a = 2\n";
    setup.program = "/bin/true";
    GameHost host(setup);
    host.Fail("advert", true);
    // A failure switched off explicitly is kept as false, not dropped from the map.
    host.Fail("store", false);
    host.MoveClock(90);
    // An empty patch changes no value but still marks the data as tuned, which the state must say.
    host.Tune(false, "Economy", "", "{}");
    // A fraction, a negative number and quotes inside a text are what a careless round trip
    // through JSON would damage.
    const Carried carried{{{"a", 2.5}, {"b", -1}}, {"boom", "the \"quoted\" one"}, 7};
    Carried back;
    const RunSetup read = GameHost::ReadState(host.WriteState(carried), back);
    EXPECT_EQ(read.dataDir, setup.dataDir);
    EXPECT_EQ(read.tuning, setup.tuning);
    EXPECT_EQ(read.scene, "KitControls");
    EXPECT_TRUE(read.temporaryData);
    EXPECT_TRUE(read.tuned);
    EXPECT_EQ(read.seed, 5u);
    // The clock as moved is handed on, not the one in the setup: 90 s are 900,000,000 ticks.
    EXPECT_EQ(read.clockTicks, kMorning + 900'000'000);
    EXPECT_EQ(read.failures, (std::map<std::string, bool>{{"advert", true}, {"store", false}}));
    EXPECT_EQ(read.scriptPath, "-");
    EXPECT_EQ(read.scriptText, setup.scriptText);
    EXPECT_EQ(read.program, "/bin/true");
    EXPECT_EQ(back.kept, carried.kept);
    EXPECT_EQ(back.allowed, carried.allowed);
    EXPECT_EQ(back.next, 7u);
    // Only the owner may read or write the state file. The mask leaves just the permission bits to
    // compare.
    EXPECT_EQ(fs::status(root / "data/drive-state.json").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(DriveHost, WhatTheGameDidIsSeenSinceThisStart) {
    GameHost host(Fresh());
    host.Start("KitGallery");
    EXPECT_TRUE(host.Logged("drive: start 1 of this data folder"));
    EXPECT_EQ(host.EventCount("level_start"), 0);
    platform::services::AnalyticsLog::Record({"firebase", "level_start", {}});
    platform::services::AnalyticsLog::Record({"gameanalytics", "level_start", {}});
    // Events are counted by name over all services, so the same name sent to two of them counts
    // twice.
    EXPECT_EQ(host.EventCount("level_start"), 2);
    EXPECT_EQ(host.SceneName(), "KitGallery");
    EXPECT_TRUE(host.TakeErrors().empty());
    platform::Errors::Report("Somewhere OnUpdate", "it broke");
    const auto errors = host.TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("it broke"), std::string::npos);
    // Taking the errors empties the list, so each is given out once.
    EXPECT_TRUE(host.TakeErrors().empty());
}

TEST_F(DriveHost, TheEndOfAnAutoplayStepLiftsTheKeysTheBotHoldsAndNoOthers) {
    GameHost host(Fresh());
    host.Start("KitGallery");
    platform::Input::KeyDown("Space");  // held before the bot takes over
    host.Frame();
    int played = 0;
    // The first call presses W and J and later ones lift J, so after three rounds W is the one key
    // the bot still holds.
    platform::Autoplay::Register([&played](platform::Autoplay::Style) {
        if (played++ == 0) {
            platform::Input::KeyDown("W");
            platform::Input::KeyDown("J");
        } else {
            platform::Input::KeyUp("J");
        }
    });
    for (int i = 0; i < 3; ++i) {
        host.AutoplayFrame(false);
        host.Frame();
    }
    ASSERT_TRUE(platform::Input::KeyHeld("W"));
    host.AutoplayEnded();
    EXPECT_FALSE(platform::Input::KeyHeld("W")) << "lifted as the step ends, before the next step looks";
    EXPECT_TRUE(platform::Input::KeyHeld("Space")) << "not the bot's";
    // A second end finds nothing left to lift and must still leave the player's Space alone.
    host.AutoplayEnded();
    EXPECT_TRUE(platform::Input::KeyHeld("Space"));
    // The registration is static and its callback refers to the local counter, so it is cleared
    // before the body returns.
    platform::Autoplay::Register({});
}

TEST_F(DriveHost, APictureShowsTheScreenAsItIsAfterInput) {
    GameHost host(Fresh());
    host.Start("KitGallery");
    ASSERT_EQ(host.Tap(ObjectQuery{"Play"}), std::nullopt);
    const fs::path file = root / "shots/after-play.png";
    // The test runs no frame between the tap and the picture, so Shot itself must draw the state
    // the tap left.
    host.Shot(file.string());
    const std::string png = Read(file);
    ASSERT_GT(png.size(), 8u);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are these
    // letters.
    EXPECT_EQ(png.substr(1, 3), "PNG");
    // A blank picture compresses to a few kilobytes; this one holds the gallery under the reward dialog.
    const auto pixels = platform::CanvasSystem::DrawToPixels({108, 192});
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        // Each pixel takes four bytes; the first three are packed into one number and alpha is
        // left out, so only visible colours are counted.
        colours.insert(std::uint32_t(pixels[i]) << 16 | std::uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u);
    EXPECT_GT(png.size(), 20'000u);
}

// A monkey step waits for something to take a tap, as a player waits out a loading screen, and fails on a screen
// that never offers one, naming it.
TEST_F(DriveHost, AMonkeyStepWaitsForATargetAndFailsOnADeadEnd) {
    GameHost host(Fresh());
    host.Start("KitGallery");
    // A screen whose shade takes every tap and offers none.
    platform::Ref<platform::Object> wall = content::kit::Screen("Wall", 50);
    content::kit::Fill(platform::Ref<platform::Object>(
        &content::kit::Panel(wall, "Curtain", content::kit::PanelStyle::Shade)->Owner()));
    // Lets the new screen take its place before the step looks for a target.
    host.Frame();
    const std::int64_t before = platform::Clock::Now().Ticks();
    const InputResult stuck = host.MonkeyStep();
    ASSERT_TRUE(stuck.has_value()) << host.Screen();
    EXPECT_NE(stuck->find("nothing on Wall/Safe/Curtain has taken a tap"), std::string::npos) << *stuck;
    EXPECT_NE(stuck->find("for 20 s"), std::string::npos) << *stuck;
    // Measured on the game's clock, where 20 s are 200,000,000 ticks, however fast the frames
    // really ran.
    EXPECT_GE(platform::Clock::Now().Ticks() - before, 20 * 10'000'000ll) << "the step waited before it gave up";
    // The wall goes after a while: the step taps what is under it.
    platform::Destroy(platform::Ref<platform::Object>(wall->Parent()));
    EXPECT_EQ(host.MonkeyStep(), std::nullopt);
}

// The store's sheet follows the game's confirmations: the button that goes ahead stands on the right, so that a
// player who confirms and then buys presses the same side twice.
TEST_F(DriveHost, TheStoreSheetPutsItsBuyButtonWhereTheGamePutsConfirm) {
    GameHost host(Fresh());
    host.Start("ServiceSandbox");
    // Waits up to 3 seconds of game time for the store; if it never opens, the tap below reports
    // it.
    for (int i = 0; i < 180 && !host.TextShown("The store is open: 100 gems for $1.99"); ++i) host.Frame();
    ASSERT_EQ(host.Tap(ObjectQuery{"Buy"}), std::nullopt);
    host.Frame();
    // Optional, so that a button that was not found fails the case instead of passing for one at
    // position 0.
    std::optional<float> buy, cancel;
    for (const auto& tap : platform::CanvasSystem::Tappables()) {
        const std::string path = tap.object->Path();
        // The scene has a Buy button of its own, the one tapped above, so only buttons in the
        // sheet's footer count.
        if (!tap.reachable || path.find("Sheet/Window/Footer/") == std::string::npos) continue;
        if (tap.object->Name() == "Buy") buy = tap.rect.x;
        if (tap.object->Name() == "Cancel") cancel = tap.rect.x;
    }
    ASSERT_TRUE(buy && cancel) << host.Screen();
    EXPECT_GT(*buy, *cancel) << "the sheet's Buy stands left of its Cancel";
}

// A shop tile that the player cannot afford dims its card, yet its lettering keeps a readable contrast to it.
TEST_F(DriveHost, AnUnaffordableShopTileKeepsItsLetteringReadable) {
    GameHost host(Fresh());
    test::StoreIncluded(host, "returning.inc");
    host.Fail("advert", true);  // the chests then cost gems: 180 for the Knight's Chest, above the 120 held
    host.Start("UIBuildScene");
    for (int i = 0; i < 240; ++i) host.Frame();
    ASSERT_EQ(host.Tap(ObjectQuery{"ShopButton"}), std::nullopt);
    for (int i = 0; i < 60; ++i) host.Frame();
    platform::Ref<game::StorePurchaseUI> knight;
    for (const auto& shown : platform::CanvasSystem::VisibleTexts())
        if (shown.text == "Knight's Chest") knight = shown.object->Parent()->Get<game::StorePurchaseUI>();
    ASSERT_TRUE(knight) << host.Screen();
    // Makes sure the tile really is the dimmed one; on an affordable tile the contrast would prove
    // nothing.
    ASSERT_FALSE(knight->button->IsInteractable());

    const glm::ivec2 size{540, 960};
    const auto pixels = platform::CanvasSystem::DrawToPixels(size);
    const auto box =
        platform::CanvasSystem::VisibleRect(platform::Ref<platform::Object>(&knight->ChestDescription->Owner()));
    const float scale = float(size.x) / platform::CanvasSystem::kCanvasSize.x;
    // Relative luminance as in the web accessibility guidelines: each sRGB channel is made linear,
    // then weighted. Black gives 0 and white 1.
    const auto luminance = [](const std::uint8_t* p) {
        const auto linear = [](std::uint8_t c) {
            const float v = float(c) / 255;
            return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(p[0]) + 0.7152f * linear(p[1]) + 0.0722f * linear(p[2]);
    };
    // Both begin at the opposite end, so the first pixel read replaces them.
    float lightest = 0, darkest = 1;
    for (int y = int(box.y * scale); y < int(box.w * scale); ++y)
        for (int x = int(box.x * scale); x < int(box.z * scale); ++x) {
            // The box counts upwards from the bottom while the pixel rows run from the top, so the
            // row is flipped: y = 0 reads row 959.
            const float l = luminance(&pixels[(std::size_t(size.y - 1 - y) * size.x + x) * 4]);
            lightest = std::max(lightest, l);
            darkest = std::min(darkest, l);
        }
    // The contrast ratio runs from 1 to 21, white on black being 1.05 / 0.05. Taking the extremes
    // of the box works whether the letters are lighter or darker than the card.
    EXPECT_GE((lightest + 0.05f) / (darkest + 0.05f), 3.0f)
        << "\"" << knight->ChestDescription->Value() << "\" on its card";
}

TEST_F(DriveHost, PlainTextDropsTheRichTextTagsOnly) {
    // The sprite tag goes without a replacement, so the space before it stays at the end.
    EXPECT_EQ(PlainText("<color=#d9480f>Ember</color> <i>cave</i> <b>x2</b> <sprite name=Gem>"), "Ember cave x2 ");
    // A lone "<" and a tag that is not known are text the player sees, so they stay.
    EXPECT_EQ(PlainText("a < b <unknown>"), "a < b <unknown>");
    EXPECT_EQ(PlainText("<color=red>5</color"), "5</color") << "an unclosed tag is shown as written";
}

TEST_F(DriveHost, FirstNumberReadsCountsAmountsAndFractions) {
    // A comma between digits groups thousands and does not end the number.
    EXPECT_EQ(FirstNumber("12,450"), 12450);
    EXPECT_EQ(FirstNumber("25/30"), 25);
    EXPECT_EQ(FirstNumber("Lv 12"), 12);
    // A minus right before the digits is their sign, even after a letter.
    EXPECT_EQ(FirstNumber("x-3.5 left"), -3.5);
    // A full stop with no digit after it ends the sentence, not a fraction.
    EXPECT_EQ(FirstNumber("Level 7. Next"), 7);
    // Text without a number gives nothing, which a script can tell from a real 0.
    EXPECT_EQ(FirstNumber("none"), std::nullopt);
}

}  // namespace
}  // namespace drive
