// The small widgets: list focus, the tooltip's placement, counting numbers, the glide of bars and their texts, the
// self-hiding panel and the prompt's callbacks.

#include <gtest/gtest.h>

#include "shell/WidgetFixture.h"
#include "shell/widgets/NumberCounter.h"
#include "shell/widgets/PromptManager.h"
#include "shell/widgets/SliderFill.h"
#include "shell/widgets/TooltipScreen.h"
#include "shell/widgets/UIScrollRect.h"

namespace game::test {
namespace {

using platform::RectTransform;
using platform::Ref;

// Uses the widget world as it is. Each test makes its widget on the canvas, or as a plain local
// value, and runs frames where the widget needs time.
class Widgets : public WidgetWorld {};

TEST_F(Widgets, FocusingAnEntryScrollsByItsIndexAsFarAsTheListGoes) {
    auto view = Object::Create("View", canvas);
    view->Add<RectTransform>()->Place({0.5f, 0.5f}, {800, 600});
    auto scroll = view->Add<platform::ScrollRect>();
    auto content = Object::Create("Content", view);
    auto list = content->Add<RectTransform>();
    // Anchored and pivoted at the top edge, so the list's y is 0 at the top and grows as it
    // scrolls down.
    list->SetAnchors({0, 1}, {1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 1000});  // 400 more than the view shows
    scroll->content = list;
    std::vector<Ref<RectTransform>> rows;
    // The rows get no position of their own, so only their order under the content tells them
    // apart.
    for (int i = 0; i < 5; ++i) rows.push_back(Object::Create("Row", content)->Add<RectTransform>());
    UIScrollRect focus;
    focus.UIScrollRectObject = scroll;
    focus.SetUp();
    focus.FocusOnItem(rows[2]);
    EXPECT_NEAR(list->AnchoredPosition().y, 300, 0.01f) << "two entries of 150 down";
    focus.SetItemOffset(100);
    focus.FocusOnItem(rows[3]);
    // Index 3 times the new offset of 100 gives the same 300 as index 2 times 150 did, which shows
    // that the offset is used on the next focus.
    EXPECT_NEAR(list->AnchoredPosition().y, 300, 0.01f);
    focus.SetItemOffset(150);
    focus.FocusOnItem(rows[4]);
    // 4 × 150 would be 600, but the list is only 1000 - 600 = 400 longer than the view.
    EXPECT_NEAR(list->AnchoredPosition().y, 400, 0.01f) << "no further than the list's end";
    focus.FocusOnItem(rows[0]);
    EXPECT_NEAR(list->AnchoredPosition().y, 0, 0.01f);
}

TEST_F(Widgets, TheTooltipStaysInsideTheCanvasExceptAtTheBottom) {
    auto tooltip = content::widgets::BuildTooltip(canvas);
    // The limits below are worked out from the built size, so the test does not depend on the
    // template's dimensions.
    const glm::vec2 size = tooltip->backgroundRectTransform->Size();
    // 10 units from the right edge of a canvas 1080 wide, so the centre is pushed left until half
    // the width fits. The null icon hides the icon object.
    tooltip->ShowToolTip({1070, 800}, "Sword", "Sharp", nullptr);
    EXPECT_FLOAT_EQ(tooltip->tooltipRectTransform->AnchoredPosition().x, 1080 - size.x / 2);
    EXPECT_FALSE(tooltip->iconImage->Owner().ActiveSelf());
    tooltip->ShowToolTip({5, 10}, "Sword", "Sharp", nullptr);
    EXPECT_FLOAT_EQ(tooltip->tooltipRectTransform->AnchoredPosition().x, size.x / 2);
    // The low y is kept as given, while the x of the same call is moved in.
    EXPECT_FLOAT_EQ(tooltip->tooltipRectTransform->AnchoredPosition().y, 10);
    tooltip->ShowToolTip({540, 1900}, "Sword", "Sharp", nullptr);
    // The upper limit leaves 1.3 tooltip heights below the top of the 1920 high canvas.
    EXPECT_FLOAT_EQ(tooltip->tooltipRectTransform->AnchoredPosition().y, 1920 - 1.3f * size.y);
    tooltip->HideToolTip();
    EXPECT_FALSE(tooltip->tooltipGroup->ActiveSelf());
}

TEST_F(Widgets, ANumberCountsInEvenStepsBothWays) {
    auto text = Object::Create("Count", canvas)->Add<platform::Text>();
    auto counter = text->Owner().Add<NumberCounter>();
    std::vector<std::string> shown;
    counter->SetValue(100);
    // The limit of 300 frames turns a count that never ends into a failed check instead of a hang.
    for (int i = 0; i < 300 && !counter->CountingDone; ++i) {
        if (shown.empty() || shown.back() != text->Value()) shown.push_back(text->Value());
        platform::test::Frame();
    }
    ASSERT_GE(shown.size(), 3u);
    // SetValue writes the first step at once: this text is read before any frame has run.
    EXPECT_EQ(shown[0], "4");
    EXPECT_EQ(shown[1], "8");
    // Read from the label, because the loop ends before it records the last text.
    EXPECT_EQ(text->Value(), "100");
    // The arguments are start and target, and the step takes its sign from the direction.
    EXPECT_EQ(counter->StepOf(100, 0), -4);
    EXPECT_TRUE(counter->CountingDone);
}

TEST_F(Widgets, ABarGlidesToItsTargetAndWritesValueOverMaximum) {
    auto o = Object::Create("Bar", canvas);
    auto slider = o->Add<platform::Slider>();
    auto text = Object::Create("Text", o)->Add<platform::Text>();
    auto bar = o->Add<SliderFill2>();
    bar->LoadingText = text;
    bar->ValueChange(37.9f, 120);
    // The text cuts 37.9 down to 37, while the bar keeps the exact ratio of about 0.316.
    EXPECT_EQ(text->Value(), "37/120");
    EXPECT_FLOAT_EQ(bar->targetValue, 37.9f / 120);
    platform::test::Frame(6);  // a slider unit per second: 0.1 after six frames
    EXPECT_NEAR(slider->Value(), 0.1f, 0.01f);
    // The whole way takes about 19 frames, so after 36 the bar must rest exactly on its target.
    platform::test::Frame(30);
    EXPECT_FLOAT_EQ(slider->Value(), 37.9f / 120);
    // With a maximum of 0 nothing is written after the slash.
    EXPECT_EQ(SliderFill2::ValueText(5, 0), "5/");
}

TEST_F(Widgets, AnAutoHideIgnoresASecondCallWhileItRuns) {
    auto panel = Object::Create("Panel", canvas);
    UIAnimation animation;
    animation.UIElement = panel;
    animation.SetUp(false);
    int started = 0, completed = 0;
    animation.ShowAutoHide([&] { ++started; }, [&] { ++completed; });
    EXPECT_TRUE(panel->ActiveSelf());
    platform::test::Frame(30);
    // Half a second in, the first run is still going. The second call is dropped whole, so neither
    // of its callbacks ever runs.
    animation.ShowAutoHide([&] { ++started; }, [&] { ++completed; });
    EXPECT_EQ(started, 1);
    platform::test::Frame(120);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(animation.IsAnimating());
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(Widgets, APromptKeepsTheLastCallbacksAndTheAppendedOnes) {
    auto o = Object::Create("Prompt", canvas);
    o->SetActive(false);
    auto prompt = o->Add<PromptManager>();
    prompt->promptMenu.UIElement = Object::Create("Menu", o);
    // The background is not a child of the prompt, so hiding the prompt does not deactivate it and
    // it has to be hidden separately.
    prompt->background = Object::Create("Background", canvas);
    prompt->yesButton = Object::Create("Yes", o)->Add<platform::Button>();
    prompt->noButton = Object::Create("No", o)->Add<platform::Button>();
    std::vector<std::string> ran;
    prompt->PromptUser([&] { ran.push_back("first yes"); }, [&] { ran.push_back("first no"); });
    // Asking again replaces both callbacks, so the first pair never runs.
    prompt->PromptUser([&] { ran.push_back("second yes"); }, [&] { ran.push_back("second no"); });
    prompt->AppendToPositivePrmpt([&] { ran.push_back("appended"); });
    prompt->yesButton->onClick.Raise();
    // The appended callback runs after the one given to PromptUser, and the same click closes the
    // prompt.
    EXPECT_EQ(ran, (std::vector<std::string>{"second yes", "appended"}));
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_FALSE(prompt->background->ActiveSelf());
}

}  // namespace
}  // namespace game::test
