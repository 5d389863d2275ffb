/*
 * Builds kit screens, steps the engine a few frames and writes each screen to a PNG, checking on
 * the way that shown texts fit and reachable targets are big enough. No picture is compared with a
 * stored one, so only the expectations can fail a test. Shoot runs before the text and tap checks
 * because it is what steps the frames after a screen is built.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "content/kit/Gallery.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/render/Display.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasSystem.h"
#include "support/OffscreenDisplay.h"

namespace content::kit {
namespace {

using namespace platform;

/// Draws kit screens offscreen; the pictures go to the test folder for a person to look at.
class KitPictures : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        // Clears the shared tally so that TearDown's count covers this test alone.
        Errors::Reset();
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts()[0]);
        Engine::Shutdown();
        Display::Close();
    }
    static void Shoot(const std::string& name, glm::ivec2 size = {540, 960}) {
        // Three steps of 1/60 s, so a screen built just before the call has been through 0.05 s of
        // updates when it is drawn.
        for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 60);
        const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
        std::filesystem::create_directories(dir);
        std::string error;
        // A failed ASSERT returns from this helper only; the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(CanvasSystem::DrawToPng((dir / name).string(), size, error)) << error;
        std::printf("picture: %s (%d draw calls)\n", (dir / name).string().c_str(), CanvasSystem::Counters().drawCalls);
    }
    /// What a phone screen must keep to: every shown text fits its box, every target takes a fingertip.
    static void ExpectReadableAndTappable() {
        for (const auto& t : CanvasSystem::VisibleTexts()) {
            EXPECT_TRUE(t.object->Get<Text>()->Fits()) << t.object->Path() << ": \"" << t.text << "\" is cut off";
        }
        for (const auto& t : CanvasSystem::Tappables()) {
            if (!t.reachable) continue;
            // x and z are the left and right edges, y and w the vertical ones: a target from x 30
            // to z 126 is 96 wide and just passes.
            EXPECT_GE(t.rect.z - t.rect.x, 96) << t.object->Path() << " is too narrow to tap";
            EXPECT_GE(t.rect.w - t.rect.y, 96) << t.object->Path() << " is too short to tap";
        }
    }
};

TEST_F(KitPictures, Gallery) {
    BuildGallery();
    Shoot("gallery.png");
    // Checked before the larger shot, so the limit applies to the 540 by 960 picture.
    EXPECT_LE(CanvasSystem::Counters().drawCalls, 20);
    ExpectReadableAndTappable();
    Shoot("gallery-large.png", {1080, 1920});
}

TEST_F(KitPictures, DialogTabBarAndItemGrid) {
    auto screen = Screen("Pictures");
    BuildTopBar(screen);
    auto grid = BuildInventory(screen, 18);
    Fill(grid.root, {30, 260, 30, 160});
    BuildMainTabs(screen);
    BuildRewardDialog(screen);
    Shoot("dialog.png");
    ExpectReadableAndTappable();
}

TEST_F(KitPictures, SettingsAndAQuestList) {
    auto screen = Screen("Pictures");
    BuildTopBar(screen);
    auto quests = BuildQuestList(screen);
    Fill(quests.root, {30, 200, 30, 160});
    Badge(Ref<Object>(&quests.content->Child(0)->Get<RectTransform>()->Owner()), "3");
    Shoot("quests.png");
    ExpectReadableAndTappable();
    // Added to the screen that already holds the quest list, so the second round of checks runs
    // with both present.
    BuildSettingsDialog(screen);
    Shoot("settings.png");
    ExpectReadableAndTappable();
}

TEST_F(KitPictures, ArenaWithHud) {
    BuildArena();
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60);  // sparks rise
    Shoot("arena.png");
    ExpectReadableAndTappable();
    // Without a camera in the last 3D render the picture would hold the HUD alone.
    EXPECT_GE(Renderer3D::Last().cameras, 1);
}

}  // namespace
}  // namespace content::kit
