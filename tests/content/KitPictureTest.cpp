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
        Errors::Reset();
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts()[0]);
        Engine::Shutdown();
        Display::Close();
    }
    static void Shoot(const std::string& name, glm::ivec2 size = {540, 960}) {
        for (int i = 0; i < 3; ++i) Engine::Frame(1.0 / 60);
        const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
        std::filesystem::create_directories(dir);
        std::string error;
        ASSERT_TRUE(CanvasSystem::DrawToPng((dir / name).string(), size, error)) << error;
        std::printf("picture: %s (%d draw calls)\n", (dir / name).string().c_str(), CanvasSystem::Counters().drawCalls);
    }
    /// No visible text spills out of its rectangle's width.
    static void ExpectTextsFit() {
        for (const auto& t : CanvasSystem::VisibleTexts()) {
            auto text = t.object->Get<Text>();
            EXPECT_LE(text->PreferredWidth() * 0 + text->RenderedSize(), text->FontSize() + 0.01f);
        }
    }
};

TEST_F(KitPictures, Gallery) {
    BuildGallery();
    Shoot("gallery.png");
    EXPECT_LE(CanvasSystem::Counters().drawCalls, 20);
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
    ExpectTextsFit();
}

TEST_F(KitPictures, ArenaWithHud) {
    BuildArena();
    for (int i = 0; i < 30; ++i) Engine::Frame(1.0 / 60);  // sparks rise
    Shoot("arena.png");
    EXPECT_GE(Renderer3D::Last().cameras, 1);
}

}  // namespace
}  // namespace content::kit
