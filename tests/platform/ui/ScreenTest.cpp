#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"

namespace platform {
namespace {

using Screen = CanvasFixture;

TEST_F(Screen, TheCanvasIsLetterboxedIntoAnyWindowAndPointersMapBack) {
    struct Case {
        glm::vec4 area;
        float scale;
        glm::vec4 viewport;
    };
    const Case cases[] = {
        {{0, 0, 540, 960}, 0.5f, {0, 0, 540, 960}},                   // portrait at half size
        {{0, 0, 1920, 1080}, 0.5625f, {656.25f, 0, 1263.75f, 1080}},  // landscape: bars at the sides
        {{0, 100, 1080, 2300}, 1, {0, 240, 1080, 2160}},              // a tall phone's safe area: bars above and below
    };
    for (const Case& c : cases) {
        CanvasSystem::SetViewport(c.area);
        EXPECT_FLOAT_EQ(CanvasSystem::Scale(), c.scale);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(CanvasSystem::Viewport()[i], c.viewport[i], 0.01f);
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
    Frame();
    EXPECT_EQ(safe->Get<RectTransform>()->WorldRect(), UiRect(0, 60, 1080, 1800));
    CanvasSystem::SetSafeRect({0, 0, 1080, 1920});
}

TEST_F(Screen, AnExceptionInAClickListenerEndsOnlyThatListener) {
    auto o = Box("Thrower", {}, {540, 960}, {300, 300});
    auto b = o->Add<Button>();
    int after = 0;
    b->onClick.Add([] { throw std::runtime_error("boom"); });
    Tap({540, 960});
    b->onClick.Add([&] { ++after; });
    Tap({540, 960});
    EXPECT_EQ(Errors::Count(), 2);
    EXPECT_NE(Errors::Texts()[0].find("Thrower"), std::string::npos) << "the place names the object";
    EXPECT_EQ(after, 0) << "the throwing listener ended the click";
    Frame();
    Errors::Reset();
}

}  // namespace
}  // namespace platform
