#include <filesystem>

#include <gtest/gtest.h>

#include "platform/render/Atlas.h"
#include "platform/render/Display.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/OffscreenDisplay.h"

namespace platform {
namespace {

class Render : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
    }
    void TearDown() override {
        Engine::Shutdown();
        Display::Close();
    }
    static std::string Out(const std::string& name) {
        const auto dir = std::filesystem::path(::testing::TempDir()) / "brindlecove-pictures";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
};

TEST_F(Render, PanelsAndTextDrawOffscreenToAPng) {
    auto root = Object::Create("Canvas");
    root->Add<Canvas>();
    auto bg = Object::Create("Background", root);
    bg->Add<RectTransform>()->Stretch();
    bg->Add<Image>()->SetGradient(Hex(0x2B3A67), Hex(0x101628));
    auto panel = Object::Create("Panel", root);
    panel->Add<RectTransform>()->Place({0.5f, 0.5f}, {800, 600});
    auto img = panel->Add<Image>();
    img->SetColor(Hex(0xF4EBD9));
    img->radius = 48;
    img->shadowColor = Hex(0, 0.5f);
    auto label = Object::Create("Label", panel);
    label->Add<RectTransform>()->Stretch({40, 40, 40, 40});
    auto text = label->Add<Text>();
    text->SetValue("Hello <color=#d33>red</color> and <i>italic</i> <sprite name=\"Gem\"> wraps across lines");
    text->SetColor(Hex(0x333333));
    text->SetFontSize(64);
    Sprites::AddEmoji("Gem", "\xF0\x9F\x92\x8E");
    const std::string path = Out("panel.png");
    std::string error;
    ASSERT_TRUE(CanvasSystem::DrawToPng(path, {540, 960}, error)) << error;
    EXPECT_TRUE(std::filesystem::file_size(path) > 1000);
    EXPECT_LE(CanvasSystem::Counters().drawCalls, 2);
    std::printf("picture: %s\n", path.c_str());

    // Emptying the atlas loses nothing: glyphs and sprites are packed again, and the picture is the same.
    const std::vector<std::uint8_t> before = CanvasSystem::DrawToPixels({540, 960});
    Atlas::Reset();
    const std::vector<std::uint8_t> after = CanvasSystem::DrawToPixels({540, 960});
    ASSERT_EQ(after.size(), before.size());
    int off = 0;  // places in the atlas move, so sampling may differ in the last bit; stale places would not
    for (std::size_t i = 0; i < after.size(); ++i) off += std::abs(int(after[i]) - int(before[i])) > 24 ? 1 : 0;
    EXPECT_LT(off, 50);
}

// An object turned in the plane of the canvas draws turned about its pivot, and so does what lies under it.
TEST_F(Render, ATurnedObjectDrawsTurnedAboutItsPivotWithItsChildren) {
    auto root = Object::Create("Canvas");
    root->Add<Canvas>();
    auto bar = Object::Create("Bar", root);
    bar->Add<RectTransform>()->Place({0.5f, 0.5f}, {600, 100});  // a wide bar about the middle of the canvas
    auto tip = Object::Create("Tip", bar);
    tip->Add<RectTransform>()->Place({1, 0.5f}, {100, 100},
                                     {-50, 0});  // a square at its right end, its middle 200 right of the bar's
    tip->Add<Image>()->SetColor(Hex(0xFF0000));
    const glm::ivec2 size{540, 960};  // half the canvas
    auto red = [&](glm::vec2 canvasPoint) {
        const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels(size);
        const int x = static_cast<int>(canvasPoint.x / 2), y = size.y - 1 - static_cast<int>(canvasPoint.y / 2);
        const std::uint8_t* p = &px[(static_cast<std::size_t>(y) * size.x + x) * 4];
        return p[0] > 200 && p[1] < 60;
    };
    const glm::vec2 middle{540, 960};
    EXPECT_TRUE(red(middle + glm::vec2(200, 0)));
    bar->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    EXPECT_FALSE(red(middle + glm::vec2(200, 0)));
    EXPECT_TRUE(red(middle + glm::vec2(0, 200))) << "a quarter turn anticlockwise takes the right end to the top";
    // What the screen's readers see is where it is drawn.
    const auto seen = [&] {
        for (const auto& g : CanvasSystem::VisibleGraphics())
            if (g.object.TryGet() == tip.TryGet())
                return glm::vec2((g.shown.x + g.shown.z) / 2, (g.shown.y + g.shown.w) / 2);
        return glm::vec2(-1);
    };
    EXPECT_NEAR(glm::distance(seen(), middle + glm::vec2(0, 200)), 0, 0.5f);
    bar->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    EXPECT_TRUE(red(middle - glm::vec2(200, 0)));
    EXPECT_NEAR(glm::distance(seen(), middle - glm::vec2(200, 0)), 0, 0.5f);
}

}  // namespace
}  // namespace platform
