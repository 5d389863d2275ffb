/*
 * Works the gallery's widgets with simulated pointer input and checks what is then shown, selected
 * or reachable. Each test gets a freshly built gallery in a 540 by 960 viewport, already stepped
 * two frames. Input is followed by a frame before its outcome is checked, so a new step needs the
 * same. Errors caught during a test fail it in TearDown, even when its own expectations hold.
 */
#include <gtest/gtest.h>

#include "content/kit/Gallery.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/render/Display.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"
#include "support/OffscreenDisplay.h"

namespace content::kit {
namespace {

using namespace platform;

/// The kit's widgets worked by real taps on the gallery.
class Kit : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(platform::testing::OpenOffscreenDisplay(error)) << error;
        CanvasSystem::SetViewport({0, 0, 540, 960});
        Errors::Reset();
        BuildGallery();
        Frames(2);
    }
    void TearDown() override {
        EXPECT_EQ(Errors::Count(), 0) << (Errors::Texts().empty() ? "" : Errors::Texts()[0]);
        Engine::Shutdown();
        Display::Close();
    }
    static void Frames(int n) {
        // The step is fixed, so 60 frames stand for one second however long they really take.
        for (int i = 0; i < n; ++i) Engine::Frame(1.0 / 60);
    }
    static Ref<Object> Find(const std::string& path) {
        // Paths start below a root and leave out its name, as in "Safe/Play". The first root with
        // a match wins; with none, the result is an empty ref that callers must check.
        for (const Ref<Object>& root : SceneManager::Active().Roots()) {
            if (auto o = root->Find(path)) return o;
        }
        return {};
    }
    /// Taps an object's centre; fails when a tap there would not reach it.
    static void Tap(const std::string& path) {
        auto o = Find(path);
        ASSERT_TRUE(o) << path;
        const UiRect r = o->Get<RectTransform>()->WorldRect();
        // The midpoint of opposite edges: a rect of {100, 200, 300, 260} gives (200, 230).
        const glm::vec2 c{(r.x + r.z) / 2, (r.y + r.w) / 2};
        ASSERT_TRUE(CanvasSystem::Reaches(o, c)) << path << " is covered or hidden";
        Input::PointerDown(0, c);
        // Press and release get a frame each, so the engine steps once with the pointer down
        // before it lifts.
        Frames(1);
        Input::PointerUp(0, c);
        Frames(1);
    }
    static bool Shows(const std::string& text) {
        for (const auto& t : CanvasSystem::VisibleTexts()) {
            // The whole text must match, so "Played 1 time" is not found in a longer label.
            if (t.text == text) return true;
        }
        return false;
    }
};

TEST_F(Kit, ASettledScreenLaysNothingOutAgain) {
    Frames(5);
    // A copy, so the later frames cannot alter the figures compared against.
    const auto before = CanvasSystem::Counters();
    Frames(10);
    EXPECT_EQ(CanvasSystem::Counters().layouts, before.layouts);
    EXPECT_EQ(CanvasSystem::Counters().textLayouts, before.textLayouts);
}

TEST_F(Kit, PlayOpensTheDialogWhichCoversTheScreenUntilClaimed) {
    EXPECT_FALSE(Shows("VICTORY!"));
    Tap("Safe/Play");
    EXPECT_TRUE(Shows("VICTORY!"));
    EXPECT_TRUE(Shows("Played 1 time"));
    // Asked directly because Tap would fail the test on a covered target.
    EXPECT_FALSE(CanvasSystem::Reaches(Find("Safe/Play"), {540, 395})) << "the dialog's shade covers PLAY";
    Tap("Safe/RewardDialog/Window/Footer/Claim");
    EXPECT_FALSE(Shows("VICTORY!"));
    // Tap asserts that its target can be reached, so this also proves that claiming took the shade
    // off PLAY.
    Tap("Safe/Play");
    Tap("Safe/RewardDialog/Window/Close");
    EXPECT_FALSE(Shows("VICTORY!"));
    EXPECT_TRUE(Shows("Played 2 times"));
}

TEST_F(Kit, TabsKeepExactlyOneSelected) {
    const auto selected = [] {
        // Collecting every tab that is on lets one comparison catch both no selection and a double
        // one.
        std::vector<std::string> on;
        for (const char* tab : {"ShopTab", "HeroesTab", "BattleTab", "MapTab", "SettingsTab"}) {
            if (Find(std::string("Safe/MainTabs/") + tab)->Get<Toggle>()->IsOn()) on.push_back(tab);
        }
        return on;
    };
    EXPECT_EQ(selected(), std::vector<std::string>{"BattleTab"});
    Tap("Safe/MainTabs/HeroesTab");
    EXPECT_EQ(selected(), std::vector<std::string>{"HeroesTab"});
    // A second tap on the selected tab must not switch it off, which would leave none on.
    Tap("Safe/MainTabs/HeroesTab");
    EXPECT_EQ(selected(), std::vector<std::string>{"HeroesTab"});
    EXPECT_TRUE(Find("Safe/MainTabs/HeroesTab/Selected")->ActiveSelf());
    EXPECT_FALSE(Find("Safe/MainTabs/BattleTab/Selected")->ActiveSelf());
}

TEST_F(Kit, TheInventoryScrollsUnderItsCardAndItsHiddenRowsCannotBeTapped) {
    auto list = Find("Safe/Inventory Card/Inventory");
    auto scroll = list->Get<ScrollRect>();
    auto content = Find("Safe/Inventory Card/Inventory/Content");
    auto last = content->Child(content->ChildCount() - 1);
    const UiRect r = last->Get<RectTransform>()->WorldRect();
    EXPECT_FALSE(CanvasSystem::Reaches(last, {(r.x + r.z) / 2, (r.y + r.w) / 2})) << "below the card: clipped";
    const UiRect view = list->Get<RectTransform>()->WorldRect();
    const glm::vec2 from{(view.x + view.z) / 2, view.y + 60};
    Input::PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= 10; ++i) {
        // Offsets count from the starting point, not the previous one: 120, 240 and so on up to
        // 1200, where the pointer is released.
        Input::PointerMove(0, from + glm::vec2(0, 120.0f * i));
        Frames(1);
    }
    Input::PointerUp(0, from + glm::vec2(0, 1200));
    // One second for any movement left after the release to end before the position is read.
    Frames(60);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-3f) << "dragged to the bottom";
    // Read again because the scroll moved the item; the earlier rect holds its old place.
    const UiRect now = last->Get<RectTransform>()->WorldRect();
    EXPECT_TRUE(CanvasSystem::Reaches(last, {(now.x + now.z) / 2, (now.y + now.w) / 2}));
}

}  // namespace
}  // namespace content::kit
