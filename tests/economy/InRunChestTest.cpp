// The simple chest screen over a running level: the order its icons pop in on real time, and what its closing
// tells the level.

#include <gtest/gtest.h>

#include "economy/chests/screens/ChestScreen.h"
#include "playerdata/ProfileBackend.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/widgets/EquipmentIcon.h"
#include "support/Frames.h"

namespace game {
namespace {

using platform::Object;
using platform::Ref;

// Runs the simple chest screen with a bare UI manager and an icon template made of two texts, and
// reads back the icons that appear under the screen's item parent. The loot is shown by a routine
// that advances with the frames, materials first and gold last. Switching the screen's object off
// counts as closing it; the level hears of that through a callback, which the fixture counts,
// unless the tutorial is running.
class InRunChest : public test::ProfileBackend {
protected:
    InRunChest() {
        auto ui = Object::Create("UIManager");
        screens = ui->Add<UIManager>();
        screens->ItemVisualPrefab = &icon;
        auto object = Object::Create("ChestScreen");
        screen = object->Add<ChestScreen>();
        screen->ItemParent = Object::Create("Items", object);
        screen->OpenButton = Object::Create("Open", object);
        screen->CloseButton = Object::Create("Close", object);
        screens->ChestScreenClosed.Add([this] { ++closedCalls; });
    }
    /// What each icon shows, in order: "gold N", "material N" or "item".
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto& child : screen->ItemParent->Children()) {
            // A doomed icon can still be listed among the children, so it is left out of the
            // count.
            if (child->IsDoomed()) continue;
            auto view = child->Get<EquipmentIcon>();
            // The two texts tell the kinds apart: an icon with an empty gold text is read as a
            // material.
            shown.push_back(view->AmountTxtGold->Value().empty() ? "material " + view->AmountTxt->Value()
                                                                 : "gold " + view->AmountTxtGold->Value());
        }
        return shown;
    }
    static inline platform::Template icon{
        "Icon", [](Object& o) {
            auto view = o.Add<EquipmentIcon>();
            view->AmountTxt = Object::Create("Amount", Ref<Object>(&o))->Add<platform::Text>();
            view->AmountTxtGold = Object::Create("Gold", Ref<Object>(&o))->Add<platform::Text>();
        }};
    Ref<UIManager> screens;
    Ref<ChestScreen> screen;
    int closedCalls = 0;
};

TEST_F(InRunChest, MaterialsThenGoldEvenAtZeroPopInHalfASecondApartAfterOneSecond) {
    screen->Initialise(ChestTypes::EpicChest);
    EXPECT_TRUE(screen->OpenButton->ActiveSelf());
    EXPECT_FALSE(screen->CloseButton->ActiveSelf());
    Loot loot;
    loot.UpgradeList[WeaponID::WeaponUpgrade] = 4;
    screen->StartRoutine(screen->ShowcaseLoot(loot));
    // At 60 frames a second the checks fall at about 0.92, 1.08 and 1.58 s, just around the first
    // icon at 1 s and just after the second at 1.5 s.
    platform::test::Frame(55);
    EXPECT_TRUE(Shown().empty()) << "nothing during the first second";
    platform::test::Frame(10);
    ASSERT_EQ(Shown().size(), 1u);
    platform::test::Frame(30);
    ASSERT_EQ(Shown().size(), 2u);
    EXPECT_EQ(Shown()[1], "gold 0") << "a gold icon, also for no gold";
}

TEST_F(InRunChest, ClosingTellsTheLevelExceptDuringTheFirstRunTutorial) {
    screen->Owner().SetActive(false);
    EXPECT_EQ(closedCalls, 1) << "no stage of the new arena flow: only the callback";
    auto profile = Object::Create("ProfileManager")->Add<ProfileManager>();
    ProfileManager::loadingPlayerProfile = true;  // the profile counts as loaded: no start-up
    profile->StartTutorial = true;
    // The screen has to be on again before it can close a second time; the count staying at 1
    // shows that this close was silent.
    screen->Owner().SetActive(true);
    screen->Owner().SetActive(false);
    EXPECT_EQ(closedCalls, 1) << "the tutorial closes the screen quietly";
    // The flag is static and would otherwise carry over into later tests.
    ProfileManager::loadingPlayerProfile = false;
}

}  // namespace
}  // namespace game
