// The screen manager on bare objects: which screens a full screen hides, the postponed call behind a blocking
// screen (one slot, last wins), the time freeze, the refusal during an unlock animation, and the arena count that
// the end of a run keeps for the menu.

#include <string>
#include <vector>

#include "levelruns/GameManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "shell/UIManager.h"
#include "support/Frames.h"

namespace game::test {
namespace {

using platform::Object;
using platform::Ref;

// Builds a manager whose screens are empty objects, so the tests see only what the manager itself
// does: which objects it switches on and off, what it records in ActiveScreen, what it holds in
// functionToCallLater and how it drives the time scale.
class ScreenManager : public platform::test::EngineTest {
protected:
    ScreenManager() {
        auto root = Object::Create("UIManager");
        ui = root->Add<UIManager>();
        // Screens start hidden unless asked otherwise. The menu, the loading screen, both bars and
        // the in-run controls start shown, because a check that something gets hidden proves
        // nothing if it was hidden from the start.
        auto screen = [&](const char* name, bool shown = false) {
            auto o = Object::Create(name, root);
            o->SetActive(shown);
            return o;
        };
        ui->MenuScene = screen("MenuScene", true);
        ui->EquipmentScreen = screen("EquipmentScreen");
        ui->EquipmentDetailPopUp = screen("EquipmentDetailPopUp");
        ui->TalentScreen = screen("TalentScreen");
        ui->CharacterScreen = screen("CharacterScreen");
        ui->EventsScreensParent = screen("EventsScreensParent");
        ui->ShopView = screen("ShopView");
        ui->EndOfGameScreen = screen("EndOfGameScreen");
        ui->ChestScreen = screen("ChestScreen");
        ui->NewChestScreen = screen("NewChestScreen");
        ui->CurrencyScreen = screen("CurrencyScreen");
        ui->SpecialOfferScreen = screen("SpecialOfferScreen");
        ui->PauseMenu = screen("PauseMenu");
        ui->PerkScreen = screen("PerkScreen");
        ui->PlaystyleScreen = screen("PlaystyleScreen");
        ui->RouletteScreen = screen("RouletteScreen");
        ui->PerkTrader = screen("PerkTrader");
        ui->PerkTraderDevil = screen("PerkTraderDevil");
        ui->ReviveMenu = screen("ReviveMenu");
        ui->LoadingScreen = screen("LoadingScreen", true);
        ui->TopMenu = screen("TopMenu", true);
        ui->BottomMenu = screen("BottomMenu", true);
        ui->InGameInputOverlay = screen("InGameInputOverlay", true);
        ui->InGameUI = screen("InGameUI", true);
        ui->InGamePauseButton = screen("InGamePauseButton", true);
        platform::test::Frame();
    }
    // The time scale is global, so a test that ends with a freezing screen still open, as the
    // roulette test does, would otherwise hand a scale of 0 to the next test.
    ~ScreenManager() override { platform::Time::SetTimeScale(1); }

    // Reads the object's own switch and not its parents'. An unset reference counts as hidden, so
    // a new screen must be created in the constructor before a check that it is hidden means
    // anything.
    static bool Shown(const Ref<Object>& o) { return o && o->ActiveSelf(); }

    Ref<UIManager> ui;
};

TEST_F(ScreenManager, AFullScreenRecordsItselfAndHidesItsRow) {
    EXPECT_EQ(ui->ActiveScreen, UiScreens::MenuScreen) << "the value at creation";
    ui->EnableEquipmentScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::EquipmentScreen);
    EXPECT_TRUE(Shown(ui->EquipmentScreen));
    EXPECT_FALSE(Shown(ui->MenuScene));
    EXPECT_TRUE(ui->OpenedEquipment());

    // The tabs are opened in a chain without closing any by hand, so each step checks both the new
    // screen and the hiding of the one before it.
    ui->EnableTalentScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::TalentScreen);
    EXPECT_TRUE(Shown(ui->TalentScreen));
    EXPECT_FALSE(Shown(ui->EquipmentScreen));

    ui->EnableShop();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::ShopScreen);
    EXPECT_TRUE(Shown(ui->ShopView));
    EXPECT_FALSE(Shown(ui->TalentScreen));

    ui->EnableEventsParent();
    EXPECT_FALSE(Shown(ui->ShopView));
    ui->EnableMenuScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::MenuScreen);
    EXPECT_TRUE(Shown(ui->MenuScene));
    EXPECT_FALSE(Shown(ui->EventsScreensParent));

    // Overlays leave the active screen alone; the hero screen hides the bottom bar and its close returns to the
    // equipment screen.
    ui->EnableCharacterScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::CharacterScreen);
    EXPECT_FALSE(Shown(ui->BottomMenu));
    // The close is a move of its own and not a step back: the menu was the screen before the hero
    // screen, yet the equipment screen is the one that opens and gets recorded.
    ui->DisableCharacterScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::EquipmentScreen);
    EXPECT_TRUE(Shown(ui->EquipmentScreen));
    EXPECT_TRUE(Shown(ui->BottomMenu));
    // From here ActiveScreen names a screen that is hidden. It tells which screen was opened last,
    // so code that needs to know what is visible has to ask the object.
    ui->DisableEquipmentScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::EquipmentScreen) << "no Disable resets the active screen";

    // The special offer's row hides both bars; its close shows them again.
    ui->EnableSpecialOfferScreen(nullptr);
    EXPECT_FALSE(Shown(ui->TopMenu));
    EXPECT_FALSE(Shown(ui->BottomMenu));
    ui->DisableSpecialOfferScreen();
    EXPECT_TRUE(Shown(ui->TopMenu));
    EXPECT_TRUE(Shown(ui->BottomMenu));
}

TEST_F(ScreenManager, AnotherTabClosesTheItemDetailsWithTheEquipmentScreen) {
    ui->EnableEquipmentScreen();
    // Switched on directly, so the only thing that can hide it again is the change of tab below.
    ui->EquipmentDetailPopUp->SetActive(true);
    ui->EnableShop();
    EXPECT_FALSE(Shown(ui->EquipmentDetailPopUp));
    EXPECT_TRUE(Shown(ui->BottomMenu));
}

TEST_F(ScreenManager, TabsAreRefusedWhileAnUnlockAnimationPlays) {
    // A refused call must leave no trace: the screen stays hidden and ActiveScreen keeps its
    // value.
    ui->UnlockAnimationPlaying = true;
    ui->EnableEquipmentScreen();
    ui->EnableTalentScreen();
    ui->EnableShop();
    EXPECT_FALSE(Shown(ui->EquipmentScreen));
    EXPECT_FALSE(Shown(ui->TalentScreen));
    EXPECT_FALSE(Shown(ui->ShopView));
    EXPECT_EQ(ui->ActiveScreen, UiScreens::MenuScreen);
    ui->UnlockAnimationPlaying = false;
    // The two flags are raised one at a time, so each has to be enough to refuse on its own. The
    // same call goes through once both are down.
    ui->TalentUnlockAnimPlaying = true;
    ui->EnableMenuScreen();
    ui->EnableEquipmentScreen();
    EXPECT_FALSE(Shown(ui->EquipmentScreen));
    ui->TalentUnlockAnimPlaying = false;
    ui->EnableEquipmentScreen();
    EXPECT_TRUE(Shown(ui->EquipmentScreen));
}

TEST_F(ScreenManager, TheLoadingScreensRowHidesTheMenusAndTheInRunControls) {
    ui->EnableLoadingScreen();
    EXPECT_EQ(ui->ActiveScreen, UiScreens::LoadingScreen);
    EXPECT_FALSE(Shown(ui->MenuScene));
    EXPECT_FALSE(Shown(ui->InGameInputOverlay));
    EXPECT_FALSE(Shown(ui->InGameUI));
    int disabled = 0;
    // The event is static and the handler refers to a local variable, so it has to be cleared
    // before the test returns. The checks in between are EXPECTs, which do not leave the function
    // early, so the clear is reached.
    GameManager::OnDisabledLoadingScreen.Add([&] { ++disabled; });
    ui->DisableLoadingScreen();
    EXPECT_FALSE(Shown(ui->LoadingScreen));
    EXPECT_EQ(ui->ActiveScreen, UiScreens::LoadingScreen) << "hiding it changes no active screen";
    EXPECT_EQ(disabled, 1);
    GameManager::OnDisabledLoadingScreen.Clear();
}

TEST_F(ScreenManager, AModalScreenWaitsBehindABlockingOneAndTheLastRequestWins) {
    ui->EnablePauseMenu();
    EXPECT_TRUE(Shown(ui->PauseMenu));
    EXPECT_TRUE(ui->FreezeTime());
    // Freezing takes two steps: opening the screen sets the flag at once, and the time scale drops
    // to 0 on the next frame.
    platform::test::Frame();
    EXPECT_EQ(platform::Time::TimeScale(), 0);

    ui->EnablePerkScreen();
    EXPECT_FALSE(Shown(ui->PerkScreen)) << "parked behind the pause menu";
    // The close does three things in one call: it sets the scale to 1, runs the parked request and
    // so raises the freeze flag again. The scale is therefore 1 with the flag up until the next
    // frame brings it back to 0.
    ui->DisablePauseMenu();
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "the close sets scale 1 at once";
    EXPECT_TRUE(Shown(ui->PerkScreen)) << "the parked call runs at the close";
    EXPECT_EQ(ui->ActiveScreen, UiScreens::Perkscreen);
    EXPECT_TRUE(ui->FreezeTime()) << "the re-called Enable froze again";
    platform::test::Frame();
    EXPECT_EQ(platform::Time::TimeScale(), 0);

    // Two requests behind the perk screen: only the later one opens.
    ui->EnableRouletteScreen();
    ui->EnablePauseMenu();
    ui->DisablePerkScreen();
    EXPECT_TRUE(Shown(ui->PauseMenu));
    EXPECT_FALSE(Shown(ui->RouletteScreen));
    EXPECT_FALSE(static_cast<bool>(ui->functionToCallLater)) << "opening cleared the slot";
    // The slot was emptied when the pause menu opened, so this close has nothing to run. A call
    // left in the slot would open a screen again here.
    ui->DisablePauseMenu();
    EXPECT_FALSE(Shown(ui->RouletteScreen));

    // The devil trader is not in the blocking set: asking again while it shows opens it again at once.
    ui->EnablePerkTraderDevil();
    ui->EnablePerkTraderDevil();
    EXPECT_TRUE(Shown(ui->PerkTraderDevil));
    EXPECT_FALSE(static_cast<bool>(ui->functionToCallLater));
    ui->DisablePerkTraderDevil();
}

TEST_F(ScreenManager, PurchasesWaitForTheChestRevealAndTheCurrencyScreen) {
    ui->EnableNewChestScreen(ChestTypes::CommonChest, true);
    EXPECT_TRUE(Shown(ui->NewChestScreen));
    EXPECT_TRUE(ui->FreezeTime());
    EXPECT_FALSE(Shown(ui->BottomMenu));
    // Parked because the chest reveal is showing. The currency screen in turn blocks the offer
    // although it does not freeze time, so blocking and freezing are separate properties of a
    // screen.
    ui->EnableCurrencyScreen(PurchaseType::Gems, "gems0", 100);
    EXPECT_FALSE(Shown(ui->CurrencyScreen));
    ui->DisableNewChestScreen();
    EXPECT_FALSE(ui->FreezeTime());
    EXPECT_TRUE(Shown(ui->CurrencyScreen)) << "the currency screen opens once the reveal closes";
    EXPECT_FALSE(ui->FreezeTime()) << "the currency screen does not freeze";
    // The slot is free again because the currency call has run. That is how three screens can
    // follow one another through one slot: each request comes after the previous one was taken
    // out.
    ui->EnableSpecialOfferScreen(nullptr);
    EXPECT_FALSE(Shown(ui->SpecialOfferScreen)) << "the offer waits for the currency screen";
    ui->DisableCurrencyScreen();
    EXPECT_TRUE(Shown(ui->SpecialOfferScreen));
}

TEST_F(ScreenManager, TheLoginRewardsChestKeepsAWaitingCall) {
    ui->EnablePerkScreen();
    // The perk screen blocks, so this call is parked. The rest of the test carries it past two
    // closes and one opening that must not run or drop it, until the reveal's close finally runs
    // it.
    ui->EnableChestScreen(ChestTypes::RareChest);
    ASSERT_TRUE(static_cast<bool>(ui->functionToCallLater));
    ui->DisableLoginRewardMenu(false);
    EXPECT_TRUE(static_cast<bool>(ui->functionToCallLater)) << "a claim's close leaves the held call";
    ui->DisablePerkScreenNoGameplay();
    EXPECT_TRUE(static_cast<bool>(ui->functionToCallLater));
    ui->EnableNewChestScreen(ChestTypes::CommonChest, false);
    EXPECT_TRUE(Shown(ui->NewChestScreen));
    EXPECT_TRUE(static_cast<bool>(ui->functionToCallLater)) << "opened with the flag false, it keeps the call";
    ui->DisableNewChestScreen();
    EXPECT_TRUE(Shown(ui->ChestScreen)) << "the reveal's close runs the held call";
}

TEST_F(ScreenManager, ClearingTheFreezeRestoresTimeAtOnceAndTheNextFrameKeepsIt) {
    ui->EnableRouletteScreen();
    platform::test::Frame();
    ASSERT_EQ(platform::Time::TimeScale(), 0);
    // Clearing the flag acts on the scale at once, unlike setting it, which waits for a frame. The
    // frame that follows works from the flag and not from the screens that are showing, so the
    // open roulette does not stop time again.
    ui->SetFreezeTime(false);
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    platform::test::Frame();
    EXPECT_EQ(platform::Time::TimeScale(), 1) << "the roulette still shows, but the flag is one flag, not a count";
    EXPECT_TRUE(Shown(ui->RouletteScreen));
}

TEST_F(ScreenManager, TheEndOfARunKeepsTheArenasOfStoryAndDailyRunsButNotOfEventRuns) {
    auto run = Object::Create("GameManager")->Add<GameManager>();
    platform::test::Frame();
    // One finished run: its mode, the arena count passed in, and the count the manager should hold
    // afterwards.
    struct Case {
        GameModeType mode;
        int arenas;
        int kept;
    };
    // The rows build on one another, so their order matters: the held count goes 3, 3, 5, 5. The
    // second and the last row expect what the row before them left, and would need other values if
    // moved.
    const Case cases[] = {
        {GameModeType::Long, 3, 3},   // a story defeat
        {GameModeType::Long, 0, 3},   // a count of 0 keeps the one before
        {GameModeType::Short, 5, 5},  // a daily run
        {GameModeType::Event, 4, 5},  // an event run's count is never consumed, so it is not kept
    };
    for (const Case& c : cases) {
        run->CurrentGameMode = c.mode;
        ui->EnableEndOfGameScreenByDeath(c.arenas);
        EXPECT_EQ(ui->arenasRecentlyCompleted, c.kept) << static_cast<int>(c.mode) << " " << c.arenas;
        EXPECT_EQ(ui->ActiveScreen, UiScreens::EndOfGameScreen);
        EXPECT_TRUE(Shown(ui->EndOfGameScreen));
        EXPECT_FALSE(Shown(ui->InGameInputOverlay));
    }
    // Uses up the held count, which drops from 5 to 0 and gives the last part a clean start.
    ui->CheckIfAreaRewardsProgress();
    EXPECT_EQ(ui->arenasRecentlyCompleted, 0);
    // After an event run a later story defeat in the first arena stores nothing as a best run.
    run->CurrentGameMode = GameModeType::Event;
    // A count of 0 keeps the one before it, so if the event run's 6 had been stored, the story
    // defeat below would still show 6. A result of 0 proves that it was never taken.
    ui->EnableEndOfGameScreenByDeath(6);
    run->CurrentGameMode = GameModeType::Long;
    ui->EnableEndOfGameScreenByDeath(0);
    EXPECT_EQ(ui->arenasRecentlyCompleted, 0);
}

}  // namespace
}  // namespace game::test
