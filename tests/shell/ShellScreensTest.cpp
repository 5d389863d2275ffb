// The shell's own screens on bare objects: the error pop-up's two layouts, the credits' scroll, the loading
// screen's button out and percentage, the bottom bar's tab widths, and the daily countdown's warnings.

#include <string>

#include "platform/core/Localisation.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "shell/BottomMenu.h"
#include "shell/CreditsScreen.h"
#include "shell/ErrorScreen.h"
#include "shell/LoadingScreen.h"
#include "shell/MainMenuScreen.h"
#include "shell/UIManager.h"
#include "support/Frames.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;
using platform::Text;

// Adds nothing to the engine fixture: each test builds the few objects its screen refers to and
// wires them by hand, then drives the screen by direct calls and by whole frames. A reference the
// screen needs must therefore be set before the call or activation that uses it.
class ShellScreens : public platform::test::EngineTest {};

TEST_F(ShellScreens, TheErrorPopUpShowsTheLastKindAndOnlyCloseRestoresTheDefaultLayout) {
    auto root = Object::Create("UIManager");
    auto ui = root->Add<UIManager>();
    auto popUp = Object::Create("ErrorScreen", root);
    auto screen = popUp->Add<ErrorScreen>();
    screen->ErrorText = Object::Create("ErrorText", popUp)->Add<Text>();
    screen->DefaultErrorGroup = Object::Create("DefaultErrorGroup", popUp);
    screen->CogImageGroup = Object::Create("CogImageGroup", popUp);
    screen->CogGroupTitle = Object::Create("CogGroupTitle", screen->CogImageGroup)->Add<Text>();
    // The default layout is set up by hand: the cog group is hidden and the default group keeps
    // the active state it was created with.
    screen->CogImageGroup->SetActive(false);
    popUp->SetActive(false);
    ui->ErrorScreen = popUp;
    platform::test::Frame();

    ui->EnableErrorScreen(ErrorType::NotEnoughGems);
    // The second kind comes while the pop-up is still open. It replaces the text at once and is
    // not queued behind the first.
    ui->EnableErrorScreen(ErrorType::NoGold);
    EXPECT_TRUE(ui->IsErrorScreenShowing());
    EXPECT_EQ(screen->ErrorText->Value(), "Not enough Gold");
    EXPECT_TRUE(screen->DefaultErrorGroup->ActiveSelf());

    // This kind swaps the two groups and puts its title in the cog group, again without the pop-up
    // being closed in between.
    ui->EnableErrorScreen(ErrorType::ServerMaintenance);
    EXPECT_EQ(screen->CogGroupTitle->Value(), "Maintenance");
    EXPECT_FALSE(screen->DefaultErrorGroup->ActiveSelf());
    EXPECT_TRUE(screen->CogImageGroup->ActiveSelf());
    ui->DisableErrorScreen();
    // NoGold appeared in the default layout above, but it does not choose a layout itself. It
    // takes whichever group was left active, and only Close puts the default one back.
    ui->EnableErrorScreen(ErrorType::NoGold);
    EXPECT_TRUE(screen->CogImageGroup->ActiveSelf()) << "hiding through the manager keeps the cog layout";

    ui->EnableErrorScreen(ErrorType::UpdateAvailable);
    EXPECT_EQ(screen->CogGroupTitle->Value(), "Update");
    EXPECT_EQ(screen->ErrorText->Value(), "Application version mismatch, please update.");
    screen->Close();
    EXPECT_FALSE(ui->IsErrorScreenShowing());
    ui->EnableErrorScreen(ErrorType::NoGold);
    EXPECT_TRUE(screen->DefaultErrorGroup->ActiveSelf());
    EXPECT_FALSE(screen->CogImageGroup->ActiveSelf());
    // A value that matches no kind still opens the pop-up, with the fallback text.
    ui->EnableErrorScreen(static_cast<ErrorType>(99));
    EXPECT_EQ(screen->ErrorText->Value(), "Default error text");
}

TEST_F(ShellScreens, TheCreditsScrollToTheBottomAndATouchStopsThem) {
    auto credits = Object::Create("CreditsScreen");
    // Kept inactive while it is wired, because activation is what starts the scroll and the
    // overlay has to be known by then.
    credits->SetActive(false);
    auto screen = credits->Add<CreditsScreen>();
    // A speed of 20 is a step of 0.002 a frame, so the way from 1 down to 0 takes 500 frames.
    screen->scrollSpeed = 20;
    screen->interactImage = Object::Create("Overlay", credits);
    auto touch = screen->interactImage->Add<CreditsTextInteract>();
    touch->creditsScreen = screen;

    credits->SetActive(true);
    EXPECT_TRUE(screen->scroll);
    EXPECT_NEAR(screen->scrollPos, 1, 0.0021f) << "at the top, or one step below";
    // 250 steps of 0.002 cover 0.5, half of the way.
    platform::test::Frame(250);
    EXPECT_TRUE(screen->scroll);
    EXPECT_NEAR(screen->scrollPos, 0.5f, 0.01f) << "a step of 20/10000 a frame";
    // This makes 510 frames, ten more than the scroll needs. The position must end at 0 exactly
    // and not run on to -0.02.
    platform::test::Frame(260);
    EXPECT_FALSE(screen->scroll) << "at the bottom it stops";
    EXPECT_FLOAT_EQ(screen->scrollPos, 0);

    // Shown again it starts at the top; a touch stops it at once and lifts the overlay.
    credits->SetActive(false);
    credits->SetActive(true);
    EXPECT_NEAR(screen->scrollPos, 1, 0.0021f) << "at the top, or one step below";
    EXPECT_TRUE(screen->interactImage->ActiveSelf());
    platform::test::Frame(10);
    platform::PointerEventData press;
    // The press goes to the overlay's component, which reaches the screen through its
    // creditsScreen reference.
    touch->OnPointerDown(press);
    const float stopped = screen->scrollPos;
    // Ten more frames would move a running scroll by 0.02, enough to show up in the comparison
    // below.
    platform::test::Frame(10);
    EXPECT_FALSE(screen->scroll);
    EXPECT_FLOAT_EQ(screen->scrollPos, stopped);
    EXPECT_FALSE(screen->interactImage->ActiveSelf());
}

TEST_F(ShellScreens, TheLoadingScreenOffersItsButtonOnlyPastTenSecondsAndShowsItsPercentage) {
    platform::Localisation::LoadText(R"({"LOADING_TXT": "Loading"})", "en");
    auto cover = Object::Create("LoadingScreen");
    // Inactive until the label, bar and button are set, since showing the screen already writes
    // the label and hides the button.
    cover->SetActive(false);
    auto screen = cover->Add<LoadingScreen>();
    screen->LoadingText = Object::Create("LoadingText", cover)->Add<Text>();
    auto track = Object::Create("LoadingSlider", cover);
    auto slider = track->Add<platform::Slider>();
    screen->LoadingSlider = track->Add<SliderFill>();
    screen->LoadingSlider->fillSpeed = 1.5f;
    screen->LoadingSlider->LoadingText = screen->LoadingText;
    screen->SomethingWentWrongButton = Object::Create("SomethingWentWrongButton", cover);
    cover->SetActive(true);
    EXPECT_EQ(screen->LoadingText->Value(), "Loading 0%");
    EXPECT_FALSE(screen->SomethingWentWrongButton->ActiveSelf());

    // The bar glides on scaled time: at half speed 12 frames move it 1.5 x 0.5 x 0.2 s.
    screen->SetLoadingBar(0.45f);
    platform::Time::SetTimeScale(0.5f);
    platform::test::Frame(12);
    EXPECT_NEAR(screen->LoadingSlider->curValue, 0.15f, 1e-5f);
    platform::Time::SetTimeScale(1);
    // The remaining 0.3 takes 0.2 s at 1.5 a second, or 12 frames. The many frames after that show
    // that the bar stops on its target and does not overshoot.
    platform::test::Frame(120);
    EXPECT_FLOAT_EQ(screen->LoadingSlider->curValue, 0.45f);
    // From 1% upwards the label has one decimal, even a zero, while an empty bar reads plain 0%.
    EXPECT_EQ(screen->LoadingText->Value(), "Loading 45.0%");
    EXPECT_FLOAT_EQ(slider->Value(), 0.45f);

    // 10 seconds is not yet past 10 seconds.
    screen->Timer = 0;
    // 599 frames are about 9.98 s. The timer was set to 0 first because the frames run for the bar
    // had already counted towards it.
    platform::test::Frame(599);
    EXPECT_FALSE(screen->SomethingWentWrongButton->ActiveSelf());
    // Two frames more bring it to about 10.02 s. The test steps over the 600th frame, where the
    // summed time may fall on either side of 10.
    platform::test::Frame(2);
    EXPECT_TRUE(screen->SomethingWentWrongButton->ActiveSelf());

    // Shown afresh, the bar starts from 0 and never runs backwards from the fill before.
    cover->SetActive(false);
    cover->SetActive(true);
    EXPECT_FLOAT_EQ(screen->LoadingSlider->curValue, 0);
    EXPECT_FLOAT_EQ(slider->Value(), 0);
    EXPECT_FALSE(screen->SomethingWentWrongButton->ActiveSelf());
    screen->SetLoadingBar(0.005f);
    // Half a second could move the bar by 0.75, so it has long reached 0.005 when the label is
    // read.
    platform::test::Frame(30);
    EXPECT_EQ(screen->LoadingText->Value(), "Loading 0.5%") << "a whole digit below 1";

    // While time is frozen the timer and the bar stand still.
    screen->SetLoadingBar(1);
    platform::Time::SetTimeScale(0);
    // 900 frames would be 15 s of running time, enough for both the button and a full bar if
    // either used unscaled time.
    platform::test::Frame(900);
    EXPECT_FALSE(screen->SomethingWentWrongButton->ActiveSelf());
    EXPECT_FLOAT_EQ(screen->LoadingSlider->curValue, 0.005f);
    // The scale is set through a static call and belongs to no object of this test, so it is put
    // back by hand.
    platform::Time::SetTimeScale(1);
}

TEST_F(ShellScreens, TheSelectedTabWidensAndTheOthersNarrow) {
    auto bar = Object::Create("BottomMenu");
    auto menu = bar->Add<BottomMenu>();
    // The two lists run in parallel: entry i of each belongs to the same tab, and the menu gives
    // both the same width.
    for (int i = 0; i < 5; ++i) {
        auto tab = Object::Create("Tab" + std::to_string(i), bar);
        tab->Add<platform::RectTransform>();
        menu->ButtonLayoutElements.push_back(tab->Add<platform::LayoutElement>());
        auto twin = Object::Create("Twin" + std::to_string(i), bar);
        twin->Add<platform::RectTransform>();
        menu->CalculationsLayoutElements.push_back(twin->Add<platform::LayoutElement>());
        menu->ButtonLayoutElements.back()->minWidth = 190;
    }
    platform::test::Frame(2);
    // No highlight call has been made yet, so the menu itself widens index 2 when it starts.
    EXPECT_EQ(menu->ButtonLayoutElements[2]->minWidth, 260) << "the battle tab starts selected";
    menu->HighlightShop();
    // Highlighting the tab that is already selected must leave the widths as one call would.
    menu->HighlightShop();
    platform::test::Frame(40);
    // The shop is index 0. The battle tab, widened at the start, has to come back to 190.
    const float expected[5] = {260, 190, 190, 190, 190};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(menu->ButtonLayoutElements[std::size_t(i)]->minWidth, expected[i]) << i;
        EXPECT_EQ(menu->CalculationsLayoutElements[std::size_t(i)]->minWidth, expected[i]) << i;
    }
    // Back from a run the menu's tab is highlighted while the bar is still hidden: it takes effect when the bar
    // shows again, not the tab the run was started from.
    menu->HighlightEvents();
    // Lets the events tab, index 4, finish widening, so that the check at the end also proves it
    // narrows again.
    platform::test::Frame(40);
    bar->SetActive(false);
    menu->HighlightBattle();
    bar->SetActive(true);
    platform::test::Frame(40);
    EXPECT_EQ(menu->ButtonLayoutElements[2]->minWidth, 260);
    EXPECT_EQ(menu->ButtonLayoutElements[4]->minWidth, 190);
}

TEST_F(ShellScreens, TheLastHourOfTheDailyLevelsTurnsTheWarningsOn) {
    auto view = Object::Create("MenuScene");
    view->SetActive(false);
    auto menu = view->Add<MainMenuScreen>();
    menu->dailyTimer = Object::Create("DailyTimer", view)->Add<Text>();
    auto refresh = Object::Create("Refresh", view)->Add<Text>();
    menu->timeToRefreshTexts.push_back(refresh);
    menu->timeRemainingWarning = Object::Create("Warning", view);
    menu->timeRemainingWarning2 = Object::Create("Warning2", view);
    menu->timeRemainingWarning->SetActive(false);
    menu->timeRemainingWarning2->SetActive(false);

    // One minute short of the hour is enough to switch on the flag and both warning objects.
    menu->UpdateDailyTimer(platform::TimeSpan::FromMinutes(59));
    EXPECT_EQ(menu->dailyTimer->Value(), "0h 59m");
    EXPECT_EQ(refresh->Value(), "Refreshes in 0h 59m");
    EXPECT_TRUE(menu->isTimeWarningOn);
    EXPECT_TRUE(menu->timeRemainingWarning->ActiveSelf());
    EXPECT_TRUE(menu->timeRemainingWarning2->ActiveSelf());
    // Exactly one hour is already outside the warning. The same call that turned the warnings on
    // takes them off again.
    menu->UpdateDailyTimer(platform::TimeSpan::FromHours(1));
    EXPECT_EQ(menu->dailyTimer->Value(), "1h 0m");
    EXPECT_FALSE(menu->isTimeWarningOn);
    EXPECT_FALSE(menu->timeRemainingWarning->ActiveSelf());
    // 26.5 hours are 1 day, 2 hours and 30 minutes, and the text takes the hour part instead of
    // the total of 26.
    menu->UpdateDailyTimer(platform::TimeSpan::FromHours(26.5));
    EXPECT_EQ(menu->dailyTimer->Value(), "2h 30m") << "days are not shown";
}

}  // namespace
}  // namespace game::test
