/*
 * Checks the canvas widgets by building small trees under the fixture's canvas, running frames,
 * and reading back rectangles, hits, counters and callbacks. The canvas measures 1080 by 1920
 * units with y pointing up, and a UiRect holds left, bottom, right and top in x, y, z and w.
 * Layouts settle and pointer input is handled in a frame, so most checks follow one; several leave
 * it out on purpose to show that an answer is current at once. Global new and delete are replaced
 * for the whole program but count only while a flag is on. The fixture also fails a test that
 * leaves an error recorded.
 */
#include <atomic>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/AspectFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Colors.h"
#include "platform/ui/ColumnLayout.h"
#include "platform/ui/CutoutPanel.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

// The replacement operators pair malloc with free, which the warning cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts allocations while `counting` is on, to show that an unchanged frame makes none.
namespace {
// Both are atomic because any thread may allocate, and they are initialised at compile time, so
// operator new can use them even before main starts.
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace
// The default array form calls this one, so arrays are counted too.
void* operator new(std::size_t n) {
    if (counting) ++allocations;
    // malloc may return null for zero bytes, which would be mistaken for running out of memory, so
    // at least one byte is asked for.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may call this sized form in place of the plain one, so both have to free what
// malloc gave.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace platform {
namespace {

using Canvas_ = CanvasFixture;

TEST_F(Canvas_, RectanglesFollowAnchorsPivotSizeDeltaAndScale) {
    struct Case {
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, position;
        UiRect expected;
    };
    // The third case pins the top right corner: 1080 - 10 and 1920 - 10 give 1070 and 1910, and
    // the size of 200 by 100 reaches back to 870 and 1810. In the fourth the anchors span the
    // canvas and the size is added to that span: 1080 - 40 is 1040 wide, centred from 20 to 1060.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {0, 0}, {490, 935, 590, 985}},
        {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 20, 110, 70}},
        {{1, 1}, {1, 1}, {1, 1}, {200, 100}, {-10, -10}, {870, 1810, 1070, 1910}},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -60}, {0, 0}, {20, 30, 1060, 1890}},
        {{0, 1}, {1, 1}, {0.5f, 1}, {0, 200}, {0, 0}, {0, 1720, 1080, 1920}},
    };
    for (const Case& c : cases) {
        auto o = Object::Create("R", canvas);
        auto r = o->Add<RectTransform>();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetSizeDelta(c.sizeDelta);
        r->SetAnchoredPosition(c.position);
        const UiRect got = r->WorldRect();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 0.01f) << "case " << (&c - cases);
    }
    // Offsets move one corner and keep the other.
    auto o = Object::Create("Offsets", canvas);
    auto r = o->Add<RectTransform>();
    // The insets run left, bottom, right, top. The far corner's offset is measured from the top
    // right anchor, so insets of 30 and 40 read back as -30 and -40.
    r->Stretch({10, 20, 30, 40});
    EXPECT_EQ(r->OffsetMin(), glm::vec2(10, 20));
    EXPECT_EQ(r->OffsetMax(), glm::vec2(-30, -40));
    r->SetOffsetMax({0, 0});
    EXPECT_EQ(r->WorldRect(), UiRect(10, 20, 1080, 1920));
    // Scale applies about the pivot and to children; a hidden object still has a position.
    auto parent = Box("P", canvas, {540, 960}, {400, 400});
    parent->SetLocalScale({0.5f, 0.5f, 1});
    auto child = Box("C", parent, {0, 0}, {100, 100});
    child->Get<RectTransform>()->Place({1, 1}, {100, 100});
    child->SetActive(false);
    // At half scale the parent is 200 wide and spans 440 to 640 across and 860 to 1060 up. The
    // child sits on its top right corner, hence 640 and 1060 below.
    const UiRect pr = parent->Get<RectTransform>()->WorldRect();
    EXPECT_NEAR(pr.z - pr.x, 200, 0.01f);
    EXPECT_NEAR(child->Get<RectTransform>()->WorldPosition().x, 640, 0.01f);
    EXPECT_NEAR(child->Get<RectTransform>()->WorldPosition().y, 1060, 0.01f);
    // The setter has to undo the parent's half scale to find the local position, and it works
    // while the child is hidden.
    child->Get<RectTransform>()->SetWorldPosition({600, 1000});
    EXPECT_NEAR(child->Get<RectTransform>()->WorldPosition().x, 600, 0.01f);
    EXPECT_NEAR(child->Get<RectTransform>()->WorldPosition().y, 1000, 0.01f);
}

TEST_F(Canvas_, TapsReachOnlyTheTopmostVisibleInteractableButton) {
    auto a = Box("A", {}, {540, 960}, {300, 120});
    auto button = a->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Frame();
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);

    // Several bindings; removing one (itself) during the click is safe and takes effect next time.
    int second = 0, id = 0;
    // `id` is captured by reference because Add returns it only after the lambda has been made.
    id = button->onClick.Add([&] {
        ++second;
        button->onClick.Remove(id);
    });
    Tap({540, 960});
    Tap({540, 960});
    // Two more taps on top of the first. The second binding ran once and had removed itself before
    // the other tap.
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(second, 1);

    // A cover on top takes the tap, so the button is neither clicked nor reached.
    auto cover = Box("Cover", {}, {540, 960}, {600, 600});
    // The cover has an image and no button; the image alone is enough to stop the pointer.
    EXPECT_FALSE(CanvasSystem::Reaches(a, {540, 960}));
    EXPECT_EQ(CanvasSystem::HitTest({540, 960}), cover);
    Tap({540, 960});
    EXPECT_EQ(clicks, 3);
    // Draw order is tree order: moved under the button, the cover no longer covers it.
    cover->SetAsFirstSibling();
    // No frame has run since the move, so the answer is read from the tree as it now stands.
    EXPECT_TRUE(CanvasSystem::Reaches(a, {540, 960}));
    cover->SetAsLastSibling();
    EXPECT_FALSE(CanvasSystem::Reaches(a, {540, 960}));
    // A cover that lets pointers through does not.
    cover->Get<Image>()->raycastTarget = false;
    EXPECT_TRUE(CanvasSystem::Reaches(a, {540, 960}));
    // Hidden, or not interactable itself or through a group: no click.
    a->SetActive(false);
    EXPECT_FALSE(CanvasSystem::Reaches(a, {540, 960}));
    Tap({540, 960});
    a->SetActive(true);
    button->SetInteractable(false);
    Tap({540, 960});
    button->SetInteractable(true);
    a->Add<CanvasGroup>()->interactable = false;
    Tap({540, 960});
    // Unchanged after three taps: one while hidden, one with the button switched off, one with its
    // group switched off.
    EXPECT_EQ(clicks, 3);
    EXPECT_TRUE(CanvasSystem::Tappables().empty());
    a->Get<CanvasGroup>()->interactable = true;
    // Just the button is listed; the cover is still there, but it has nothing to tap.
    ASSERT_EQ(CanvasSystem::Tappables().size(), 1u);
    EXPECT_TRUE(CanvasSystem::Tappables()[0].reachable);
    // Off the canvas nothing is reached.
    EXPECT_FALSE(CanvasSystem::Reaches(a, {-10, 960}));
}

// A finger on its way to the fight's ability button as the run ends: the end screen comes up under it in the
// frame after the one the player saw. The press presses nothing; one begun once the screen is on show presses it.
TEST_F(Canvas_, APressNeverPressesAScreenThatAppearedAfterItBegan) {
    int ability = 0, menu = 0;
    Box("AbilityButton", {}, {540, 960}, {170, 170})->Add<Button>()->onClick.Add([&] { ++ability; });
    Frame();
    // The number of the last frame the player is taken to have seen. Handed to PointerDown below,
    // it dates the press to before the screen existed.
    const int seen = Time::FrameCount();
    Frame();
    auto screen = Box("EndScreen", {}, {540, 960}, {940, 1300});
    Box("MenuButton", screen, {540, 960}, {400, 150})->Add<Button>()->onClick.Add([&] { ++menu; });
    // Tried with and without a move in between, as a move must not make the press count as a new
    // one. Both release at the point where MenuButton now lies.
    for (bool drag : {false, true}) {
        Input::PointerDown(0, {540, 960}, seen);
        Frame();
        if (drag) Input::PointerMove(0, {540, 1000});
        Input::PointerUp(0, {540, 960});
        Frame();
    }
    EXPECT_EQ(menu, 0);
    EXPECT_EQ(ability, 0) << "the screen covers the button";
    // Gives no frame number and starts with the screen already on show, so this press counts.
    Tap({540, 960});
    EXPECT_EQ(menu, 1);

    // Shown again later, the screen is new once more to a press begun before.
    screen->SetActive(false);
    Frame();
    const int before = Time::FrameCount();
    Frame();
    screen->SetActive(true);
    // The screen was switched back on after frame `before`, so being the same object as earlier
    // does not help: the press is older than its return.
    Input::PointerDown(0, {540, 960}, before);
    Frame();
    Input::PointerUp(0, {540, 960});
    Frame();
    EXPECT_EQ(menu, 1);
}

TEST_F(Canvas_, ASmallIconsTouchAreaReachesPastItsPictureAsFarAsItsLeastHitSize) {
    auto icon = Box("Info", {}, {540, 960}, {60, 60});
    auto button = icon->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    icon->Get<Image>()->minHitSize = {128, 128};
    Frame();
    // A fingertip beside the picture lands on it, up to half the least size from its centre on each axis.
    EXPECT_EQ(CanvasSystem::HitTest({540 + 60, 960 - 60}), icon);
    // Half of 128 is 64, so 60 off the centre is a hit and 70 a miss. The picture itself ends at
    // 30.
    EXPECT_FALSE(CanvasSystem::HitTest({540 + 70, 960}));
    Tap({540 - 60, 960 + 60});
    EXPECT_EQ(clicks, 1);
    // The driver sees the target at the size a finger finds it.
    ASSERT_EQ(CanvasSystem::Tappables().size(), 1u);
    const UiRect r = CanvasSystem::Tappables()[0].rect;
    EXPECT_FLOAT_EQ(r.z - r.x, 128);
    EXPECT_FLOAT_EQ(r.w - r.y, 128);
    // A side already longer than the least size keeps its length.
    icon->Get<RectTransform>()->SetSizeDelta({300, 60});
    // Read without a frame after the resize. The 300 is kept and only the height of 60 is raised
    // to 128.
    const UiRect wide = CanvasSystem::Tappables()[0].rect;
    EXPECT_FLOAT_EQ(wide.z - wide.x, 300);
    EXPECT_FLOAT_EQ(wide.w - wide.y, 128);
}

TEST_F(Canvas_, PointerEventsCarryPressPositionAndADragCancelsTheClick) {
    auto a = Box("A", {}, {540, 960}, {400, 400});
    auto button = a->Add<Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Input::PointerDown(0, {500, 900});
    Frame();
    // True just for the frame in which the press arrives; the next frame reads false although the
    // finger is still down.
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_TRUE(Input::AnyInputHeld());
    EXPECT_TRUE(button->IsPressed());
    EXPECT_LT(a->LocalScale().x, 1.0f) << "a pressed button reacts";
    // The press is shown through a tint of its own, so the colour set by content needs no
    // restoring afterwards.
    EXPECT_EQ(a->Get<Image>()->stateTint, button->pressedColor);
    EXPECT_EQ(a->Get<Image>()->Color(), glm::vec4(1)) << "its own colour is left alone";
    Frame();
    EXPECT_FALSE(Input::PointerWentDown());
    Input::PointerUp(0, {500, 900});
    Frame();
    EXPECT_FALSE(Input::AnyInputHeld());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(a->LocalScale().x, 1.0f);
    EXPECT_EQ(a->Get<Image>()->stateTint, button->normalColor);
    // A scale that content gives the button is kept around presses.
    a->SetLocalScale({2, 2, 1});
    Input::PointerDown(0, {540, 960});
    Frame();
    // The press multiplies the scale it finds, 2 here, and the release brings back that 2 and not
    // 1.
    EXPECT_NEAR(a->LocalScale().x, 2 * button->pressedScale, 1e-5f);
    Input::PointerUp(0, {540, 960});
    Frame();
    EXPECT_EQ(a->LocalScale().x, 2.0f);
    EXPECT_EQ(clicks, 2);
    // Released elsewhere: no click.
    Input::PointerDown(0, {540, 960});
    Frame();
    // At scale 2 the button spans 140 to 940 across and 560 to 1360 up, so this point is well
    // outside it.
    Input::PointerUp(0, {100, 100});
    Frame();
    EXPECT_EQ(clicks, 2);
}

TEST_F(Canvas_, TwoHundredWidgetsTakeFewDrawCallsAndAnUnchangedFrameAllocatesAndLaysOutNothing) {
    Sprites::AddEmoji("Coin", "\xF0\x9F\xAA\x99");
    auto grid = Box("Grid", {}, {540, 960}, {1000, 1800}, false);
    auto layout = grid->Add<GridLayout>();
    layout->cellSize = {180, 120};
    layout->spacing = {8, 8};
    // Each cell is a button with a label and an icon, so 70 cells make 210 widgets, while the
    // limit on draw calls below is 20. That holds only if neighbours are drawn together in
    // batches.
    for (int i = 0; i < 70; ++i) {
        auto cell = Box("Cell" + std::to_string(i), grid, {0, 0}, {180, 120});
        auto img = cell->Get<Image>();
        img->SetGradient(Hex(0x4A90E2), Hex(0x2A60B2));
        img->radius = 16;
        cell->Add<Button>();
        auto label = Box("Label", cell, {0, 0}, {160, 50}, false);
        label->Get<RectTransform>()->Stretch({8, 8, 8, 60});
        auto t = label->Add<Text>();
        t->SetValue("<sprite name=Coin> " + std::to_string(i * 10));
        t->SetFontSize(32);
        auto icon = Box("Icon", cell, {0, 0}, {40, 40});
        icon->Get<Image>()->SetSprite("Coin");
    }
    Frame(2);
    CanvasSystem::Draw({540, 960});
    EXPECT_GE(CanvasSystem::Counters().quads, 200);
    EXPECT_LE(CanvasSystem::Counters().drawCalls, 20);
    // The counters are running totals, so the values after settling serve as the baseline for the
    // checks below.
    const long layouts = CanvasSystem::Counters().layouts, texts = CanvasSystem::Counters().textLayouts;
    // One uncounted pass first, so that anything still growing on a repeat has done so before
    // allocations are counted.
    CanvasSystem::UpdateLayouts();
    CanvasSystem::Draw({540, 960});
    allocations = 0;
    counting = true;
    for (int i = 0; i < 3; ++i) {
        CanvasSystem::UpdateLayouts();
        CanvasSystem::Draw({540, 960});
    }
    // Switched off before the check, so that what the test framework allocates is not counted.
    counting = false;
    EXPECT_EQ(allocations.load(), 0);
    allocations = 0;
    counting = true;
    // The same demand on the complete frame, which covers the engine's other work besides layout
    // and drawing.
    Frame(3);
    counting = false;
    EXPECT_EQ(allocations.load(), 0) << "whole engine frames";
    EXPECT_EQ(CanvasSystem::Counters().layouts, layouts);
    EXPECT_EQ(CanvasSystem::Counters().textLayouts, texts);
    // A change lays out again, once.
    Object::Create("Extra", grid)->Add<RectTransform>();
    Frame();
    // One more than the baseline in total, though several frames and draws have passed since it
    // was taken.
    EXPECT_EQ(CanvasSystem::Counters().layouts, layouts + 1);
}

TEST_F(Canvas_, RowsSettleMinimumWidthsInOneFrameAndGridsAndColumnsPlaceChildren) {
    auto row = Box("Row", {}, {540, 960}, {600, 100}, false);
    auto rl = row->Add<RowLayout>();
    rl->spacing = 10;
    auto a = Box("A", row, {0, 0}, {10, 10});
    a->Add<LayoutElement>()->minWidth = 200;
    auto b = Box("B", row, {0, 0}, {10, 10});
    auto le = b->Add<LayoutElement>();
    le->preferredWidth = 100;
    le->flexibleWidth = 1;
    Frame();
    const UiRect ra = a->Get<RectTransform>()->WorldRect(), rb = b->Get<RectTransform>()->WorldRect();
    // The row spans 240 to 840. A takes its minimum of 200 and ends at 440; after the gap of 10, B
    // starts at 450 and grows from its preferred 100 to 390, which fills the row to 840.
    EXPECT_NEAR(ra.x, 240, 0.01f);
    EXPECT_NEAR(ra.z - ra.x, 200, 0.01f);
    EXPECT_NEAR(rb.x, ra.z + 10, 0.01f);
    EXPECT_NEAR(rb.z, 840, 0.01f) << "the flexible child takes the spare room";
    EXPECT_NEAR(ra.w - ra.y, 100, 0.01f) << "children fill the row's height";

    auto col = Box("Column", {}, {540, 960}, {300, 10}, false);
    auto cl = col->Add<ColumnLayout>();
    cl->sizeToContent = true;
    cl->padding = {10, 10, 20, 20};
    cl->spacing = 5;
    for (int i = 0; i < 3; ++i) Box("Item", col, {0, 0}, {50, 40})->Add<LayoutElement>()->preferredHeight = 40;
    Frame();
    EXPECT_NEAR(col->Get<RectTransform>()->Size().y, 20 + 40 * 3 + 5 * 2 + 20, 0.01f);
    // Children go from the top down, so the third is the lowest and rests on the bottom padding of
    // 20.
    EXPECT_NEAR(col->Child(2)->Get<RectTransform>()->WorldRect().y, col->Get<RectTransform>()->WorldRect().y + 20,
                0.01f);

    auto grid = Box("Grid", {}, {540, 960}, {400, 400}, false);
    auto gl = grid->Add<GridLayout>();
    gl->cellSize = {100, 100};
    gl->spacing = {10, 10};
    gl->centerRows = false;
    for (int i = 0; i < 5; ++i) Box("Cell", grid, {0, 0}, {1, 1});
    Frame();
    // Three cells and two gaps take 320 of the 400; a fourth would need 430.
    EXPECT_EQ(gl->ColumnCount(), 3);
    const UiRect g = grid->Get<RectTransform>()->WorldRect();
    const UiRect c4 = grid->Child(4)->Get<RectTransform>()->WorldRect();
    // The fifth cell is the second in the second row, so it lies one cell and one gap, 110, from
    // the left and from the top.
    EXPECT_NEAR(c4.x, g.x + 110, 0.01f);
    EXPECT_NEAR(c4.w, g.w - 110, 0.01f);

    auto fit = Box("Fit", grid, {0, 0}, {1, 1}, false);
    // Keeps the grid from treating this child as a sixth cell and overwriting the size that the
    // fitter gives it.
    fit->Add<LayoutElement>()->ignoreLayout = true;
    auto af = fit->Add<AspectFitter>();
    af->aspectRatio = 2;
    Frame();
    // The largest 2 to 1 rectangle inside the 400 by 400 parent is 400 by 200.
    EXPECT_NEAR(fit->Get<RectTransform>()->Size().x, 400, 0.01f);
    EXPECT_NEAR(fit->Get<RectTransform>()->Size().y, 200, 0.01f);
}

TEST_F(Canvas_, AGridInAColumnIsMeasuredAtTheWidthTheColumnGivesIt) {
    // The grid starts narrow, so at its old width it would be one cell to a row and seven rows tall; the column
    // widens it to three cells to a row, and it takes the height of three rows, with the next child right below.
    auto col = Box("Column", {}, {540, 960}, {340, 10}, false);
    col->Add<ColumnLayout>()->sizeToContent = true;
    auto grid = Box("Grid", col, {0, 0}, {10, 10}, false);
    auto gl = grid->Add<GridLayout>();
    gl->cellSize = {100, 100};
    gl->spacing = {10, 10};
    for (int i = 0; i < 7; ++i) Box("Cell", grid, {0, 0}, {1, 1});
    auto after = Box("After", col, {0, 0}, {50, 40});
    after->Add<LayoutElement>()->preferredHeight = 40;
    // A single frame has to be enough. The grid's height depends on its width, so the column must
    // hand down the width before it asks for the height.
    Frame();
    EXPECT_EQ(gl->ColumnCount(), 3);
    const UiRect g = grid->Get<RectTransform>()->WorldRect();
    EXPECT_NEAR(g.w - g.y, 3 * 100 + 2 * 10, 0.01f);
    EXPECT_NEAR(after->Get<RectTransform>()->WorldRect().w, g.y, 0.01f);
    EXPECT_NEAR(col->Get<RectTransform>()->Size().y, 320 + 40, 0.01f);
}

TEST_F(Canvas_, ToggleGroupsKeepAtMostOneOnAndReportEveryChange) {
    auto holder = Box("Group", {}, {540, 960}, {1000, 300}, false);
    auto group = holder->Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto t = Box("T" + std::to_string(i), holder, {240.0f + i * 300, 960}, {200, 200})->Add<Toggle>();
        t->SetGroup(group);
        // `i` is captured by value, as the loop variable is gone by the time a toggle changes.
        t->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Frame();
    Tap({240, 960});
    Tap({840, 960});
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"})) << "the group turns the others off first";
    EXPECT_EQ(group->ActiveToggles().size(), 1u);
    // Tapping the toggle that is already on would leave the group with none, which it does not
    // allow until allowSwitchOff is set.
    Tap({840, 960});
    EXPECT_TRUE(toggles[2]->IsOn()) << "the group keeps one on";
    group->allowSwitchOff = true;
    Tap({840, 960});
    EXPECT_FALSE(group->AnyOn());
    toggles[1]->SetIsOn(true);
    group->SetAllTogglesOff();
    // Switching the whole group off goes through the same callback as a tap, so listeners need no
    // separate case for it.
    EXPECT_EQ(changes.back(), "1-");
}

TEST_F(Canvas_, SlidersClampRoundAndFollowTheFinger) {
    auto s = Box("Slider", {}, {540, 960}, {800, 80});
    auto fill = Box("Fill", s, {0, 0}, {1, 1});
    auto slider = s->Add<Slider>();
    slider->fillRect = fill->Get<RectTransform>();
    slider->SetMaxValue(10);
    std::vector<float> seen;
    slider->onValueChanged.Add([&](float v) { seen.push_back(v); });
    slider->SetValue(12);
    EXPECT_EQ(slider->Value(), 10);
    slider->SetValue(10);
    // Setting 12 was clamped to 10 and reported once; setting 10 again changes nothing and stays
    // silent.
    EXPECT_EQ(seen.size(), 1u) << "no event without a change";
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_EQ(slider->Value(), 3);
    // The slider starts at 140 and is 800 wide, so 3 out of 10 puts the fill's right edge at 380.
    // It has moved without a frame in between.
    EXPECT_NEAR(fill->Get<RectTransform>()->WorldRect().z, 140 + 800 * 0.3f, 0.01f);
    Frame();
    Drag({540, 960}, {200, 0});
    // The finger ends at (740 - 140) / 800 = 0.75 of the track, which is 7.5 out of 10 and rounds
    // up to 8.
    EXPECT_EQ(slider->Value(), 8);  // 740 is three quarters of the way along
}

TEST_F(Canvas_, ScrollViewsDragWithInertiaScrollByWheelAndClip) {
    auto view = Box("Scroll", {}, {540, 960}, {800, 600});
    // The mask limits touch as well as drawing: rows outside the view cannot be reached.
    view->Add<RectMask>();
    auto content = Box("Content", view, {0, 0}, {800, 10}, false);
    auto cr = content->Get<RectTransform>();
    // Hung from the top edge with the pivot at its own top, so an anchored y of 0 shows the first
    // row and larger values scroll further down the list.
    cr->SetAnchors({0, 1}, {1, 1});
    cr->SetPivot({0.5f, 1});
    cr->SetSizeDelta({0, 0});
    cr->SetAnchoredPosition({0, 0});
    auto column = content->Add<ColumnLayout>();
    column->sizeToContent = true;
    std::vector<Ref<Object>> rows;
    int clicked = -1;
    for (int i = 0; i < 20; ++i) {
        auto row = Box("Row" + std::to_string(i), content, {0, 0}, {800, 100});
        row->Add<LayoutElement>()->preferredHeight = 100;
        row->Add<Button>()->onClick.Add([&clicked, i] { clicked = i; });
        rows.push_back(row);
    }
    auto scroll = view->Add<ScrollRect>();
    scroll->content = cr;
    glm::vec2 lastValue{-1};
    scroll->onValueChanged.Add([&](glm::vec2 v) { lastValue = v; });
    Frame();
    // 1 stands for the top of the list and 0 for its end.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);
    // Row 10 is below the viewport: clipped, so not reached.
    EXPECT_FALSE(CanvasSystem::Reaches(rows[10], Centre(rows[10])));
    EXPECT_EQ(CanvasSystem::VisibleRect(rows[10]), UiRect(0));
    // A drag up moves the content up, and it coasts on after the finger lifts; the drag does not click.
    Drag({540, 800}, {0, 300}, 5);
    EXPECT_EQ(clicked, -1);
    const float afterDrag = cr->AnchoredPosition().y;
    EXPECT_GE(afterDrag, 299);
    Frame(10);
    EXPECT_GT(cr->AnchoredPosition().y, afterDrag + 10) << "inertia";
    EXPECT_LT(lastValue.y, 1);
    // The wheel, and bounds: far down stops at the bottom.
    for (int i = 0; i < 40; ++i) Input::Wheel({540, 960}, {0, -1});
    Frame(30);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4f);
    // 20 rows of 100 make 2000, of which the view shows 600, leaving 1400 to scroll.
    EXPECT_NEAR(cr->AnchoredPosition().y, 2000 - 600, 0.01f);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(cr->AnchoredPosition().y, 0, 0.01f);
    // Back at the top, row 2 is inside the view again. This is the first click recorded, as the
    // drag left `clicked` at -1.
    Tap(Centre(rows[2]));
    EXPECT_EQ(clicked, 2);

    // Sideways: a wide strip moves only across, within its bounds.
    scroll->vertical = false;
    scroll->horizontal = true;
    // Now fixed to the left edge, so scrolling right makes the anchored x negative, down to 800 -
    // 2400 = -1600.
    cr->SetAnchors({0, 0}, {0, 1});
    cr->SetPivot({0, 0.5f});
    cr->SetSizeDelta({2400, 0});
    cr->SetAnchoredPosition({0, 0});
    Frame();
    // The drag also strays 40 upwards, which must leave y at 0 with vertical scrolling off.
    Drag({900, 960}, {-500, 40}, 5);
    Frame(60);
    EXPECT_NEAR(cr->AnchoredPosition().y, 0, 1e-3f);
    EXPECT_GE(cr->AnchoredPosition().x, -1600 - 1e-3f);
    // Beyond the 500 that the finger travelled, so the strip coasts sideways too.
    EXPECT_LT(cr->AnchoredPosition().x, -500);
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_NEAR(cr->AnchoredPosition().x, -1600, 0.01f);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(Canvas_, RichTextParsesTagsAndShowsBadInputHarmlessly) {
    Sprites::AddEmoji("GemIcon", "\xF0\x9F\x92\x8E");
    auto o = Box("T", {}, {540, 960}, {600, 200}, false);
    auto t = o->Add<Text>();
    struct Case {
        std::string text;
        int characters;
    };
    // The number is how many characters end up on show. A known tag adds none, a sprite adds one,
    // and an unknown tag counts letter by letter: "<blink>" is 7 and the x makes 8.
    const Case cases[] = {
        {"<color=red>ab</color>c", 3},
        {"<color=#ff8800>a<color=blue>b</color>c", 3},  // nested and unclosed
        {"<sprite name=\"GemIcon\">5", 2},
        {"<sprite name=GemIcon>5", 2},
        {"<sprite name=Nope>5", 2},  // unknown sprite: a mark
        {"<i>x</i><b>y</b>", 2},
        {"<blink>x", 8},  // unknown tag: shown as written
        {"<color=notacolour>x", 19},
        {"a\xC3(b\xF0\x9F\x92", 5},  // invalid UTF-8: a mark per broken sequence
        {"\xED\xA0\x80z", 4},        // an encoded surrogate
        {"<", 1},
    };
    for (const Case& c : cases) {
        t->SetValue(c.text);
        EXPECT_EQ(t->CharacterCount(), c.characters) << c.text;
        // Drawn as well as counted, so that broken input has to get through drawing too.
        CanvasSystem::Draw({540, 960});
    }
    t->SetRichText(false);
    t->SetValue("<i>x</i>");
    EXPECT_EQ(t->CharacterCount(), 8);
    // Wrapping and shrinking to fit.
    t->SetRichText(true);
    t->SetFontSize(60);
    t->SetValue("a long line of words that cannot fit on a single line of this box");
    const float h = t->PreferredHeight();
    // The size of 60 is large enough to make the text wrap over several lines; at the reduced size
    // the wrapped text has to fit the box's height of 200, with half a unit to spare for rounding.
    EXPECT_GT(h, 150);
    t->SetBestFit(true, 10);
    EXPECT_LT(t->RenderedSize(), 60);
    EXPECT_LE(t->PreferredHeight(), 200.5f);
}

TEST_F(Canvas_, CutoutPanelsSwallowInputExceptInTheHoleAndGroupsFadeAndLetThrough) {
    auto target = Box("Target", {}, {300, 300}, {200, 120});
    int clicks = 0;
    target->Add<Button>()->onClick.Add([&] { ++clicks; });
    auto other = Box("Other", {}, {800, 1500}, {200, 120});
    // Adds 100 where the target adds 1, so the total tells which button was clicked: 1 means the
    // target alone, 101 would mean that the panel let both taps through.
    other->Add<Button>()->onClick.Add([&] { clicks += 100; });
    auto panel = Object::Create("Cutout", canvas);
    panel->Add<RectTransform>()->Stretch();
    auto cut = panel->Add<CutoutPanel>();
    Frame();
    EXPECT_FALSE(CanvasSystem::Reaches(target, {300, 300})) << "no target: everything is covered";
    cut->target = target->Get<RectTransform>();
    Tap({300, 300});
    Tap({800, 1500});
    EXPECT_EQ(clicks, 1);
    target->Get<RectTransform>()->SetWorldPosition({500, 500});  // the hole follows at once
    // Checked without a frame after the move, so the hole is worked out from the target's present
    // place and not from a stored one.
    EXPECT_TRUE(CanvasSystem::Reaches(target, {500, 500}));
    EXPECT_FALSE(CanvasSystem::Reaches(target, {300, 300}));
    std::string error;
    ASSERT_TRUE(CanvasSystem::DrawToPng(::testing::TempDir() + "cutout.png", {270, 480}, error)) << error;

    // A group at alpha 0 hides its texts from the driver; one that does not block lets taps through.
    auto group = Box("Dialog", {}, {540, 960}, {1080, 1920});
    auto label = Box("Label", group, {540, 960}, {400, 100}, false);
    label->Add<Text>()->SetValue("Hello");
    auto g = group->Add<CanvasGroup>();
    // Asks for the visible texts anew on each call, so it picks up the change of alpha below
    // without a frame.
    const auto hasHello = [] {
        for (const auto& t : CanvasSystem::VisibleTexts()) {
            if (t.text == "Hello") return true;
        }
        return false;
    };
    EXPECT_TRUE(hasHello());
    g->alpha = 0;
    EXPECT_FALSE(hasHello());
    // The panel covers the other button too, so it has to go before the group alone can decide the
    // checks below.
    Destroy(panel);
    Frame();
    // The group is at alpha 0 and still stops the tap: being invisible does not let pointers
    // through, only blocksRaycasts does.
    EXPECT_FALSE(CanvasSystem::Reaches(other, {800, 1500}));
    g->blocksRaycasts = false;
    EXPECT_TRUE(CanvasSystem::Reaches(other, {800, 1500}));
}

}  // namespace
}  // namespace platform
