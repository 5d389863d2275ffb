/*
 * Checks the canvas UI from the outside: each test builds a small tree of objects, then either
 * draws it into a pixel picture and measures what is lit, or sends pointer events, runs frames and
 * reads the result. The canvas is 1080x1920 units and the pictures are 540x960, so a pixel range
 * here is the canvas range halved. The viewport, the safe rectangle and the error list are reached
 * through static calls, so a test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/ui/AspectFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

using Screen = CanvasFixture;

TEST_F(Screen, TheCanvasIsLetterboxedIntoAnyWindowAndPointersMapBack) {
    struct Case {
        glm::vec4 area;
        float scale;
        glm::vec4 viewport;
    };
    // Areas and viewports are min and max corners, not sizes. The scale is the smaller of the two
    // ratios of area to canvas: for 1920x1080 that is 1080/1920 = 0.5625, so the canvas is 607.5
    // pixels wide and each bar is (1920 - 607.5) / 2 = 656.25. In the third case the area is 2200
    // high, which leaves 140 above and below, hence 240 to 2160.
    const Case cases[] = {
        {{0, 0, 540, 960}, 0.5f, {0, 0, 540, 960}},                   // portrait at half size
        {{0, 0, 1920, 1080}, 0.5625f, {656.25f, 0, 1263.75f, 1080}},  // landscape: bars at the sides
        {{0, 100, 1080, 2300}, 1, {0, 240, 1080, 2160}},              // a tall phone's safe area: bars above and below
    };
    for (const Case& c : cases) {
        CanvasSystem::SetViewport(c.area);
        EXPECT_FLOAT_EQ(CanvasSystem::Scale(), c.scale);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(CanvasSystem::Viewport()[i], c.viewport[i], 0.01f);
        // The round trip only shows that the two mappings are inverses of each other; the viewport
        // check above is what pins down where the canvas really lies.
        const glm::vec2 p = CanvasSystem::PixelsToCanvas(CanvasSystem::CanvasToPixels({100, 1800}));
        EXPECT_NEAR(p.x, 100, 0.01f);
        EXPECT_NEAR(p.y, 1800, 0.01f);
    }
    CanvasSystem::SetViewport({0, 0, 540, 960});
}

TEST_F(Screen, SafeAreasFollowTheCanvasSafeRectangle) {
    auto safe = Object::Create("Safe", canvas);
    safe->Add<RectTransform>();
    safe->Add<SafeArea>();
    Frame();
    EXPECT_EQ(safe->Get<RectTransform>()->WorldRect(), UiRect(0, 0, 1080, 1920));
    CanvasSystem::SetSafeRect({0, 60, 1080, 1800});
    // The new rectangle is expected on the object only after a frame has run.
    Frame();
    EXPECT_EQ(safe->Get<RectTransform>()->WorldRect(), UiRect(0, 60, 1080, 1800));
    CanvasSystem::SetSafeRect({0, 0, 1080, 1920});
}

TEST_F(Screen, AnExceptionInAClickListenerEndsOnlyThatListener) {
    auto o = Box("Thrower", {}, {540, 960}, {300, 300});
    auto b = o->Add<Button>();
    int after = 0;
    // Both taps reach this listener, which accounts for the two errors expected below.
    b->onClick.Add([] { throw std::runtime_error("boom"); });
    Tap({540, 960});
    // Added after the first tap and behind the throwing listener, so only the second tap could
    // have reached it, and the exception stops that one first.
    b->onClick.Add([&] { ++after; });
    Tap({540, 960});
    EXPECT_EQ(Errors::Count(), 2);
    EXPECT_NE(Errors::Texts()[0].find("Thrower"), std::string::npos) << "the place names the object";
    EXPECT_EQ(after, 0) << "the throwing listener ended the click";
    // A further frame has to run normally after the exceptions; then the two expected errors are
    // cleared.
    Frame();
    Errors::Reset();
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(Screen, TextIsDrawnWhereItsAlignmentPutsIt) {
    auto back = Box("Back", {}, {540, 960}, {1000, 600});
    back->Get<Image>()->SetColor({1, 1, 1, 1});
    auto label = Box("Label", back, {540, 960}, {1000, 600}, false);
    auto text = label->Add<Text>();
    text->SetValue("IIII");
    text->SetFontSize(80);
    text->SetColor({0, 0, 0, 1});
    struct Case {
        TextAnchor anchor;
        // Y is a fraction counted upwards from the bottom of the box, so text at the top is near
        // 1. The values stop short of 0 and 1 because the centre of the ink lies half a line's
        // width and height in from the edge.
        float expectX, expectY;  // where the ink's centre falls, as fractions of the box
    };
    const Case cases[] = {{TextAnchor::UpperLeft, 0.05f, 0.93f},
                          {TextAnchor::MiddleCenter, 0.5f, 0.5f},
                          {TextAnchor::LowerRight, 0.95f, 0.07f}};
    for (const Case& c : cases) {
        text->SetAlignment(c.anchor);
        const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels({540, 960});
        // The box covers pixels 20..520 across and 330..630 down (rows counted from the top).
        double sx = 0, sy = 0, n = 0;
        for (int y = 330; y < 630; ++y) {
            for (int x = 20; x < 520; ++x) {
                // Four bytes to a pixel, of which the first, red, is read. The letters are black
                // on a white box, so a low value is ink.
                if (px[(std::size_t(y) * 540 + x) * 4] < 100) {
                    sx += x;
                    sy += y;
                    ++n;
                }
            }
        }
        // Must stop the test here, since the averages below divide by n.
        ASSERT_GT(n, 50) << "no ink for alignment " << int(c.anchor);
        // Picture rows count downwards, so y is flipped: a mean row of 351 gives 1 - 21/300 =
        // 0.93.
        const float fx = float((sx / n - 20) / 500), fy = float(1 - (sy / n - 330) / 300);
        EXPECT_NEAR(fx, c.expectX, 0.06f) << "alignment " << int(c.anchor);
        EXPECT_NEAR(fy, c.expectY, 0.08f) << "alignment " << int(c.anchor);
    }
}

TEST_F(Screen, TextUnderAScaledParentIsSetAtTheSizeItIsDrawn) {
    auto holder = Box("Holder", {}, {540, 960}, {1000, 400}, false);
    auto label = Box("Label", holder, {540, 960}, {1000, 400}, false);
    auto text = label->Add<Text>();
    text->SetValue("WWWWWW");
    text->SetFontSize(100);
    text->SetColor({1, 1, 1, 1});
    const auto inkWidth = [] {
        const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels({540, 960});
        // With no lit pixel the result is -1 - 540 = -541, which the check for more than 100
        // rejects.
        int lo = 540, hi = -1;
        for (int y = 380; y < 580; ++y) {
            for (int x = 0; x < 540; ++x) {
                if (px[(std::size_t(y) * 540 + x) * 4] > 128) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
            }
        }
        return hi - lo;
    };
    const int full = inkWidth();
    ASSERT_GT(full, 100);
    // Only the parent is scaled; the text's own font size stays at 100.
    holder->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(inkWidth(), full / 2, full * 0.08) << "the letters shrink with their parent";
}

/// The pixels of a 540x960 picture of the canvas whose red is past half.
int LitPixels() {
    const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels({540, 960});
    int lit = 0;
    // Anything with strong red counts, pure red as well as white.
    for (std::size_t i = 0; i < px.size(); i += 4) lit += px[i] > 128 ? 1 : 0;
    return lit;
}

TEST_F(Screen, TextShrunkToNothingDrawsNoLetterNorOutline) {
    auto holder = Box("Card", {}, {540, 960}, {1000, 400}, false);
    auto label = Box("Label", holder, {540, 960}, {1000, 400}, false);
    auto text = label->Add<Text>();
    text->SetValue("Each kill heals 9% of the health you are missing.");
    text->SetFontSize(60);
    text->SetColor({1, 1, 1, 1});
    // The outline is as white as the letters, so LitPixels would count either one if it were left
    // behind.
    text->SetOutline(4, {1, 1, 1, 1});
    EXPECT_GT(LitPixels(), 1000) << "at full size";
    // A card waiting to grow in: its lines would otherwise stand as a column of specks where it will show.
    holder->SetLocalScale({0, 0, 1});
    EXPECT_EQ(LitPixels(), 0) << "at no size";
}

TEST_F(Screen, ARadialFillSweepsClockwiseFromTwelve) {
    auto o = Box("Sweep", {}, {540, 960}, {800, 800});
    auto img = o->Get<Image>();
    img->SetColor({1, 1, 1, 1});
    img->fillMethod = Image::FillMethod::Radial;
    img->SetFillAmount(0.25f);
    const std::vector<std::uint8_t> px = CanvasSystem::DrawToPixels({540, 960});
    // The square spans pixels 70..470 across and 280..680 down; sample each quarter's middle.
    const auto lit = [&](int x, int y) { return px[(std::size_t(y) * 540 + x) * 4] > 128; };
    // A quarter turn clockwise from twelve ends at three o'clock, which fills the upper right
    // quarter alone. Each sample is 100 or 300 pixels in from the square's left and top edges.
    EXPECT_TRUE(lit(370, 380)) << "upper right";
    EXPECT_FALSE(lit(370, 580)) << "lower right";
    EXPECT_FALSE(lit(170, 580)) << "lower left";
    EXPECT_FALSE(lit(170, 380)) << "upper left";
}

TEST_F(Screen, AnImageShrunkToNothingDrawsNeitherItsOutlineNorItsShadow) {
    auto o = Box("Button", {}, {540, 960}, {300, 300});
    auto img = o->Get<Image>();
    // Fill, outline and shadow all have full red, so LitPixels sees all three and zero means that
    // none was drawn.
    img->SetColor({1, 0, 0, 1});
    // Half the side, which makes the square a circle. At picture scale its radius is 75 pixels,
    // about 17,670 in area, comfortably over the 10,000 asked for below.
    img->radius = 150;
    img->outlineWidth = 12;
    img->outlineColor = {1, 1, 1, 1};
    img->shadowColor = {1, 1, 1, 1};
    img->shadowOffset = {0, -6};
    EXPECT_GT(LitPixels(), 10000) << "at full size";
    o->SetLocalScale({0, 0, 1});
    EXPECT_EQ(LitPixels(), 0) << "at no size";
}

TEST_F(Screen, SeveralFingersPressAndClickAtOnce) {
    int left = 0, right = 0;
    Box("Left", {}, {270, 960}, {300, 300})->Add<Button>()->onClick.Add([&] { ++left; });
    Box("Right", {}, {810, 960}, {300, 300})->Add<Button>()->onClick.Add([&] { ++right; });
    Input::PointerDown(1, {270, 960});
    Input::PointerDown(2, {810, 960});
    Frame();
    EXPECT_EQ(Input::PointersHeld(), 2);
    // The second finger is lifted first, so a click has to be matched to its own pointer id and
    // not to the order of the presses.
    Input::PointerUp(2, {810, 960});
    Frame();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 0) << "the first finger is still down";
    Input::PointerUp(1, {270, 960});
    Frame();
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(Input::AnyInputHeld());
}

}  // namespace
}  // namespace platform
