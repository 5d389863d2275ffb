// The invitation screen: when the return from the story rewards view offers it, its buttons after 3 seconds, and
// the seen flag that both buttons store for good.

#include <gtest/gtest.h>

#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/services/Links.h"
#include "shell/DiscordScreen.h"
#include "shell/WidgetFixture.h"

namespace game::test {
namespace {

using platform::Ref;

// Sets up the invitation screen with its two buttons and an experience table, then reaches it in
// two ways. One test closes the level reward screen under different player states and looks at
// whether the invitation opens. The other opens it directly, runs frames past the delay and
// presses each button's method. The seen state exists twice, as a flag in ProfileManager and as a
// stored value, and the tests set or check them separately.
class Invitation : public WidgetWorld {
protected:
    Invitation() {
        auto table = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
        table->SetEnabled(false);
        for (int level = 1; level <= 6; ++level) {
            auto row = std::make_shared<UserExpData>();
            row->Level = level;
            row->ExpRequired = (level - 1) * 100;
            table->UserExpDataList.push_back(row);
        }
        screens->DiscordScreen = Object::Create("DiscordScreen", canvas);
        screens->DiscordScreen->SetActive(false);
        screen = screens->DiscordScreen->Add<DiscordScreen>();
        screen->CloseButton = Object::Create("CloseButton", screens->DiscordScreen);
        screen->JoinDiscordButton = Object::Create("JoinDiscordButton", screens->DiscordScreen);
        // The buttons start hidden, so the timed test can tell that it was the screen that showed
        // them.
        screen->CloseButton->SetActive(false);
        screen->JoinDiscordButton->SetActive(false);
    }
    // Sets the lowest experience of the level without notifying: level 5 is 400, level 6 is 500.
    void AtLevel(int level) { persistence->UserExp().Set((level - 1) * 100, true); }
    Ref<DiscordScreen> screen;
};

TEST_F(Invitation, ItIsOfferedFromLevelFiveOnceTheTalentTutorialIsDone) {
    struct Case {
        int level;
        bool talentsDone;
        bool seen;
        bool shown;
    };
    // The first row meets all three conditions. Each other row breaks exactly one: level 4 is too
    // low, the tutorial is not done, or the invitation has been seen.
    const Case cases[] = {
        {5, true, false, true}, {4, true, false, false}, {5, false, false, false}, {6, true, true, false}};
    for (const Case& c : cases) {
        AtLevel(c.level);
        ProfileManager::SetTalentUpgradeTutorialCompleted(c.talentsDone);
        ProfileManager::_hasSeenDiscordScreen = c.seen;
        // The first row leaves the screen open, so it has to be closed again or the later rows
        // would see that old state.
        screens->DiscordScreen->SetActive(false);
        screens->LevelRewardScreenClosed();
        EXPECT_EQ(screens->DiscordScreen->ActiveSelf(), c.shown) << c.level << c.talentsDone << c.seen;
    }
}

TEST_F(Invitation, ItsButtonsComeAfterThreeSecondsAndEitherMarksItSeen) {
    platform::services::Links::SetRecording(true);
    screens->EnableDiscordScreen();
    // At 60 frames a second, 170 frames are about 2.8 seconds and the further 20 bring it to about
    // 3.2, so the two checks stand on either side of the delay.
    platform::test::Frame(170);
    EXPECT_FALSE(screen->CloseButton->ActiveSelf());
    EXPECT_FALSE(screen->JoinDiscordButton->ActiveSelf());
    platform::test::Frame(20);
    EXPECT_TRUE(screen->CloseButton->ActiveSelf());
    EXPECT_TRUE(screen->JoinDiscordButton->ActiveSelf());
    screen->JoinDiscord();
    EXPECT_FALSE(screens->DiscordScreen->ActiveSelf());
    EXPECT_TRUE(ProfileManager::_hasSeenDiscordScreen);
    EXPECT_TRUE(persistence->HasSeenDiscordScreen().Value());

    // JoinDiscord has set both copies of the seen state. They are cleared so that the last check
    // shows what Close stores.
    ProfileManager::_hasSeenDiscordScreen = false;
    persistence->HasSeenDiscordScreen().SetValue(false);
    screens->EnableDiscordScreen();
    // Close is called right after opening: the delay holds back the button, not the method.
    screen->Close();
    EXPECT_FALSE(screens->DiscordScreen->ActiveSelf());
    EXPECT_TRUE(persistence->HasSeenDiscordScreen().Value());
}

}  // namespace
}  // namespace game::test
