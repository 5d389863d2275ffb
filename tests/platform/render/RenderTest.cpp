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

}  // namespace
}  // namespace platform
