#pragma once
// A canvas on an offscreen display, with helpers that feed real pointer input through frames.

#include <gtest/gtest.h>

#include "platform/core/ErrorBoundary.h"
#include "platform/render/Display.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "support/OffscreenDisplay.h"

namespace platform {

class CanvasFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        CanvasSystem::SetViewport({0, 0, 540, 960});
        Errors::Reset();
        canvas = Object::Create("Canvas");
        canvas->Add<Canvas>();
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts()[0]);
        Engine::Shutdown();
        Display::Close();
    }

    /// A child with a rectangle placed by its centre (canvas units) and size, with an image when asked.
    Ref<Object> Box(const std::string& name, Ref<Object> parent, glm::vec2 centre, glm::vec2 size, bool image = true) {
        auto o = Object::Create(name, parent ? parent : canvas);
        auto r = o->Add<RectTransform>();
        r->Place({0, 0}, size);
        r->SetPivot({0.5f, 0.5f});
        r->SetWorldPosition(centre);
        if (image) o->Add<Image>();
        return o;
    }

    static void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60);
    }
    static void Tap(glm::vec2 p) {
        Input::PointerDown(0, p);
        Frame();
        Input::PointerUp(0, p);
        Frame();
    }
    /// Presses at `from`, moves in steps to `from + by`, and lets go.
    static void Drag(glm::vec2 from, glm::vec2 by, int steps = 10) {
        Input::PointerDown(0, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Input::PointerMove(0, from + by * (float(i) / steps));
            Frame();
        }
        Input::PointerUp(0, from + by);
        Frame();
    }
    static glm::vec2 Centre(Ref<Object> o) {
        const UiRect r = o->Get<RectTransform>()->WorldRect();
        return {(r.x + r.z) / 2, (r.y + r.w) / 2};
    }

    Ref<Object> canvas;
};

}  // namespace platform
