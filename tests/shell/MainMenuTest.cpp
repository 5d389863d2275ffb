// The main menu's refresh: the login reward first, then the user level-up; the challenge badge over both lists;
// and the landing view's lock of the long game mode.

#include <gtest/gtest.h>

#include "meta/userlevel/UserExpRewardsConfig.h"
#include "shell/LandingPage.h"
#include "shell/MainMenuScreen.h"
#include "shell/WidgetFixture.h"

namespace game::test {
namespace {

using platform::Ref;

// Refreshes the main menu and the landing page under chosen player states and looks at which
// screens, badges and buttons become active. The login reward and level-up screens are bare
// objects, so a test sees that they open and not what they hold. Which one opens depends on static
// flags in ProfileManager, the stored login days and the user level. The flags have to be set
// before the refresh that reads them, and closing the login reward starts such a refresh by
// itself.
class MainMenu : public WidgetWorld {
protected:
    MainMenu() {
        auto table = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
        table->SetEnabled(false);
        // The table goes up to 20 because the long mode test needs level 16. Level n starts at (n
        // - 1) * 100 experience.
        for (int level = 1; level <= 20; ++level) {
            auto row = std::make_shared<UserExpData>();
            row->Level = level;
            row->ExpRequired = (level - 1) * 100;
            table->UserExpDataList.push_back(row);
        }
        auto view = Object::Create("MenuScene", canvas);
        // Inactive while the menu is added and its fields are filled, so each test decides when
        // the first refresh runs.
        view->SetActive(false);
        menu = view->Add<MainMenuScreen>();
        menu->challengesNotification = Object::Create("Badge", view);
        menu->challengesNotificationText = Object::Create("Count", menu->challengesNotification)->Add<platform::Text>();
        screens->LoginRewardMenu = Object::Create("LoginRewardMenu", canvas);
        screens->LevelUpscreen = Object::Create("LevelUpscreen", canvas);
        screens->LoginRewardMenu->SetActive(false);
        screens->LevelUpscreen->SetActive(false);
        screens->MainMenu = menu;
        ProfileManager::PlayerChallengesLoaded = true;  // the start-up has counted the login day
    }
    void AtLevel(int level) { persistence->UserExp().Set((level - 1) * 100, true); }
    Ref<MainMenuScreen> menu;
};

TEST_F(MainMenu, TheLoginRewardComesFirstAndTheLevelUpAtTheNextRefresh) {
    AtLevel(3);
    // A refresh before the start-up has counted the login day (the loading screen hiding) opens neither.
    ProfileManager::PlayerChallengesLoaded = false;
    menu->Refresh();
    EXPECT_FALSE(screens->LevelUpscreen->ActiveSelf());
    ProfileManager::PlayerChallengesLoaded = true;
    // With the challenges loaded, the login reward needs three more things: the first login of the
    // day, a reward screen not yet seen and a login day within the range. Day 3 lies inside it.
    ProfileManager::FirstLoginOffTheDay = true;
    ProfileManager::HasSeenLogiinRewardScreen = false;
    persistence->DaysLoggedIn().Set(3, true);
    menu->Refresh();
    EXPECT_TRUE(screens->LoginRewardMenu->ActiveSelf());
    EXPECT_FALSE(screens->LevelUpscreen->ActiveSelf()) << "only the login reward opens";
    // Has to be set before the screen is closed, because the refresh started by the close must
    // find the reward already seen and move on to the level-up.
    ProfileManager::HasSeenLogiinRewardScreen = true;
    screens->DisableLoginRewardMenu(true);  // its close refreshes the menu
    EXPECT_TRUE(screens->LevelUpscreen->ActiveSelf());
}

TEST_F(MainMenu, PastDaySixteenNoLoginRewardOpens) {
    AtLevel(3);
    ProfileManager::FirstLoginOffTheDay = true;
    ProfileManager::HasSeenLogiinRewardScreen = false;
    // Sixteen logged-in days are already too many, so the limit itself is tested. The other
    // conditions are those that opened the reward on day 3.
    persistence->DaysLoggedIn().Set(16, true);
    menu->Refresh();
    EXPECT_FALSE(screens->LoginRewardMenu->ActiveSelf());
    EXPECT_TRUE(screens->LevelUpscreen->ActiveSelf()) << "the level-up check runs instead";
}

TEST_F(MainMenu, TheChallengeBadgeCountsDoneUnclaimedChallengesOfBothLists) {
    // Progress equals the target of 5, so the challenge is done and the claimed flag alone decides
    // whether it counts.
    auto done = [](const char* id, bool claimed) {
        auto c = std::make_shared<Challenge>(id, 5);
        c->progress = 5;
        c->Claimed = claimed;
        return c;
    };
    // A, B and C count here and F in the daily list, which gives 4. D is done but claimed, and E
    // stands at 0 of 5.
    persistence->SetChallenges(
        {done("A", false), done("B", false), done("C", false), done("D", true), std::make_shared<Challenge>("E", 5)});
    persistence->SetDailyChallenges({done("F", false)});
    menu->ChallengeNotificationRefresh();
    EXPECT_TRUE(menu->challengesNotification->ActiveSelf());
    EXPECT_EQ(menu->challengesNotificationText->Value(), "4");
    // With both lists empty the count is 0, and the badge is hidden instead of showing a zero.
    persistence->SetChallenges({});
    persistence->SetDailyChallenges({});
    menu->ChallengeNotificationRefresh();
    EXPECT_FALSE(menu->challengesNotification->ActiveSelf());
}

TEST_F(MainMenu, TheLongModeUnlocksPastLevelFifteen) {
    auto landing = Object::Create("LandingPage", canvas)->Add<LandingPage>();
    landing->LongGameModeBtn = Object::Create("LongGameModeBtn", canvas);
    landing->LongGameModeLockedBtn = Object::Create("LongGameModeLockedBtn", canvas);
    landing->LockedText = Object::Create("LockedText", landing->LongGameModeLockedBtn)->Add<platform::Text>();
    // Level 15 is still locked although the text reads 15/15. The mode opens at 16, so the two
    // levels stand on either side of the limit.
    AtLevel(15);
    landing->RefreshLock();
    EXPECT_TRUE(landing->LongGameModeLockedBtn->ActiveSelf());
    EXPECT_FALSE(landing->LongGameModeBtn->ActiveSelf());
    EXPECT_EQ(landing->LockedText->Value(), "PLAYER     Lvl   15/15");
    AtLevel(16);
    // The second refresh must swap the two buttons, not just show the open one, since the locked
    // one is still active from before.
    landing->RefreshLock();
    EXPECT_TRUE(landing->LongGameModeBtn->ActiveSelf());
    EXPECT_FALSE(landing->LongGameModeLockedBtn->ActiveSelf());
}

}  // namespace
}  // namespace game::test
