// Pictures decoded from bytes in memory, as a download delivers them.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/Display.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "support/OffscreenDisplay.h"

namespace platform {
namespace {

// A 24-bit BMP of 2 x 2 pixels of one colour.
std::string Bmp(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // BMP fields are little-endian, so the lowest byte goes first: 70 is written as the hex bytes
    // 46 00 00 00.
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    const std::uint32_t rowBytes = 8;  // two pixels of 3 bytes, padded to 4
    std::string s = "BM";
    // The whole file is a 14-byte file header, a 40-byte info header and two rows of 8 bytes, so
    // this field holds 70.
    u32(s, 54 + rowBytes * 2);
    u32(s, 0);
    u32(s, 54);
    u32(s, 40);
    u32(s, 2);
    u32(s, 2);
    u16(s, 1);
    u16(s, 24);
    // Six zero fields fill the last 24 bytes of the info header, so the pixels begin at byte 54 as
    // announced above.
    for (int i = 0; i < 6; ++i) u32(s, 0);
    for (int row = 0; row < 2; ++row) {
        // BMP stores a pixel as blue, green, red. Two pixels take 6 bytes, and the two zeros after
        // them complete the row of 8.
        for (int px = 0; px < 2; ++px) s += {static_cast<char>(b), static_cast<char>(g), static_cast<char>(r)};
        s += {0, 0};
    }
    return s;
}

class EncodedSprite : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
    }
    void TearDown() override {
        Engine::Shutdown();
        Display::Close();
    }
};

TEST_F(EncodedSprite, DownloadedBytesBecomeASpriteThatDraws) {
    const Sprite* sprite = Sprites::AddEncoded("Downloaded", Bmp(255, 0, 0));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Sprites::Find("Downloaded"), sprite);
    EXPECT_FLOAT_EQ(sprite->Aspect(), 1.0f);

    auto root = Object::Create("Canvas");
    root->Add<Canvas>();
    auto picture = Object::Create("Picture", root);
    picture->Add<RectTransform>()->Stretch();
    picture->Add<Image>()->SetSprite(sprite);
    const auto px = CanvasSystem::DrawToPixels({54, 96});
    // Row 48, column 27 of a picture 54 pixels wide, at four bytes a pixel: byte 10476. The size
    // is asserted first because the reads below are unchecked.
    const std::size_t centre = (std::size_t(48) * 54 + 27) * 4;
    ASSERT_GT(px.size(), centre + 2);
    EXPECT_GT(px[centre], 200) << "red";
    EXPECT_LT(px[centre + 1], 40);
    EXPECT_LT(px[centre + 2], 40);
}

TEST_F(EncodedSprite, BytesThatAreNoPictureRegisterNothing) {
    // No bytes at all, text in place of a picture, and a BMP cut off at byte 20, inside the width
    // field of its header.
    for (const std::string& bytes :
         {std::string(), std::string("<html>Not found</html>"), Bmp(1, 2, 3).substr(0, 20)}) {
        EXPECT_EQ(Sprites::AddEncoded("Broken", bytes), nullptr) << bytes.size() << " bytes";
        EXPECT_EQ(Sprites::Find("Broken"), nullptr);
    }
}

}  // namespace
}  // namespace platform
