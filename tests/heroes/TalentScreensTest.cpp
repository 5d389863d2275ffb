// The talent tree and the older talent list on a small profile: what the upgrade button offers, that upgrades
// made with spare tokens reach storage when the tab is left or the app quits there, and that a lottery cut short
// by hiding the list leaves no flag behind.

#include <gtest/gtest.h>

#include "heroes/screens/TalentScreen.h"
#include "heroes/screens/TalentScreenTree.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Template.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;
using platform::Object;
using platform::Ref;

/// A talent icon as content builds it: level text with its badge, and a lock.
const platform::Template kTalentIcon{"TalentIcon", [](Object& root) {
                                         // Runs for each instance made from the template, with
                                         // that instance as root, so every icon gets its own child
                                         // objects.
                                         auto icon = root.Add<TalentObj>();
                                         icon->LevelObj = Object::Create("LevelObj", Ref<Object>(&root));
                                         icon->Level =
                                             Object::Create("Level", Ref<Object>(&root))->Add<platform::Text>();
                                         icon->LockedImg = Object::Create("Locked", Ref<Object>(&root));
                                         icon->JustUpgradedVisual = Object::Create("Glow", Ref<Object>(&root));
                                     }};

// Fixture with one owned hero, 1000 coins, three talent tokens and a tab of three icons. Health
// and Damage are in tier 1 and Recover is in tier 2, so Recover opens during a test. A test opens
// the tab by activating its root.
class TalentTree : public ProfileRules {
protected:
    TalentTree() {
        OwnHeroes(CharacterTypes::Brindlecove);
        auto& list = ProfileManager::TalentConfContainer.InventoryList;
        for (const auto& talent : list) {
            // The highest key is level 2, so two upgrades bring a talent to its top. Recover alone
            // goes to tier 2, which the costs below open at two levels.
            talent->LevelStat = platform::OrderedMap<int, float>{{0, 0}, {1, 0.1f}, {2, 0.2f}};
            talent->m_Tier = talent->m_Type == TalentIds::Recover ? 2 : 1;
        }
        misc->MiscellaneousData.TierPointCostTalents = {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}};
        auto items = Object::Create("ItemConfig")->Add<ItemConfig>();
        items->SetEnabled(false);  // keeps these prices: no tuning is read
        // Gives a price to every total from 0 to 10, more than these tests reach, so that no
        // upgrade meets a missing entry.
        for (int total = 0; total <= 10; ++total) items->UpgadeTalentCosts.insert_or_assign(total, UpgradeCost{10, 1});
        PM::SetUpTalents();
        // Coins are held both as ProfileManager's own number and as a stored record. Both are set,
        // so they start out equal.
        PM::_coins = 1000;
        persistence->Coins().Set(1000, false);
        Own(WeaponID::TalentToken, 3);

        auto root = Object::Create("TalentScreenTree");
        // The root stays inactive while it is being filled, so whatever the tab does on opening
        // finds its icons, buttons and token text in place.
        root->SetActive(false);
        tree = root->Add<TalentScreenTree>();
        for (TalentIds id : {TalentIds::Health, TalentIds::Damage, TalentIds::Recover}) {
            auto icon = platform::Instantiate(kTalentIcon, root)->Get<TalentObj>();
            // The order matters: Health comes first, and it is the talent upgraded when a test
            // selects none. The map only gives the tests access by id.
            tree->TalentIcons.push_back({id, icon});
            icons[id] = icon;
        }
        tree->UpgradeButton = Object::Create("UpgradeButton", root);
        tree->UpgradeButtonLocked = Object::Create("UpgradeButtonLocked", root);
        tree->TokenAmount = Object::Create("TokenAmount", root)->Add<platform::Text>();
    }

    int LevelOf(TalentIds id) {
        return persistence->Talents().GetTalent(id)->GetLevelForHero(CharacterTypes::Brindlecove);
    }

    Ref<TalentScreenTree> tree;
    std::map<TalentIds, Ref<TalentObj>> icons;
};

TEST_F(TalentTree, TheButtonIsLockedAtTheTopLevelAndInALockedTierAndTheBadgeFollowsTheLevelText) {
    tree->Owner().SetActive(true);
    EXPECT_TRUE(tree->UpgradeButton->ActiveSelf());
    EXPECT_FALSE(icons[TalentIds::Recover]->LevelObj->ActiveSelf()) << "tier 2 is locked";
    EXPECT_TRUE(icons[TalentIds::Recover]->LockedImg->ActiveSelf());
    // Selecting a talent of a locked tier swaps the two buttons, though its level is 0 and there
    // are coins and tokens to spare.
    tree->SelectTalent(TalentIds::Recover);
    EXPECT_FALSE(tree->UpgradeButton->ActiveSelf());
    EXPECT_TRUE(tree->UpgradeButtonLocked->ActiveSelf());

    tree->SelectTalent(TalentIds::Health);
    tree->UgradeTalent();
    tree->UgradeTalent();  // two levels in tier 1 open tier 2
    EXPECT_EQ(LevelOf(TalentIds::Health), 2);
    // Level 2 is the last key in LevelStat, so the text reads "Max" and the upgrade button goes
    // away.
    EXPECT_EQ(icons[TalentIds::Health]->Level->Value(), "Max");
    EXPECT_FALSE(tree->UpgradeButton->ActiveSelf());
    EXPECT_TRUE(icons[TalentIds::Recover]->LevelObj->ActiveSelf()) << "an opened icon shows its level badge again";
    EXPECT_TRUE(icons[TalentIds::Recover]->Level->Owner().ActiveSelf());
    // Three tokens less one for each of the two upgrades leaves 1, against the 1 that an upgrade
    // needs.
    EXPECT_EQ(tree->TokenAmount->Value(), "1/1");
}

TEST(TalentTokenLine, NoRecordAndNoTokensReadRedAndHeldTokensReadPlain) {
    // A missing record and a count of 0 read the same. The colour tag appears only when fewer than
    // one token is held.
    EXPECT_EQ(TalentScreenTree::TokenLine(std::nullopt), "<color=#CD0000>0/1");
    EXPECT_EQ(TalentScreenTree::TokenLine(0), "<color=#CD0000>0/1");
    EXPECT_EQ(TalentScreenTree::TokenLine(4), "4/1");
}

TEST_F(TalentTree, AnUpgradeWithSpareTokensIsWrittenWhenTheAppQuitsOnTheOpenTab) {
    // Counting starts after the fixture has filled the profile and before the tab opens.
    CountWrites();
    tree->Owner().SetActive(true);
    tree->UgradeTalent();  // three tokens held: kept in memory
    EXPECT_EQ(LevelOf(TalentIds::Health), 1);
    EXPECT_EQ(writes["Talents"], 0);
    EXPECT_EQ(writes["Coins"], 0);
    // Quitting with the tab still open has to write all that the upgrade touched: the level, the
    // token in the inventory and the coins, each once.
    platform::Engine::Quit();
    EXPECT_EQ(writes["Talents"], 1);
    EXPECT_EQ(writes["Inventory"], 1);
    EXPECT_EQ(writes["Coins"], 1);
}

TEST_F(TalentTree, AClosedTabWritesNothingMoreAtQuit) {
    tree->Owner().SetActive(true);
    tree->UgradeTalent();
    tree->Owner().SetActive(false);  // leaving the tab writes
    // Counting starts only after the tab has closed, so the write made on leaving is not included
    // and any later one shows up.
    CountWrites();
    platform::Engine::Quit();
    EXPECT_EQ(writes["Talents"], 0);
}

// Adds the older list to the same profile. The tree from the base fixture stays inactive in these
// tests.
class OlderList : public TalentTree {
protected:
    OlderList() {
        auto root = Object::Create("TalentScreen");
        root->SetActive(false);
        list = root->Add<TalentScreen>();
        list->TalentParent = Object::Create("TalentParent", root);
        // The list keeps a pointer to the template, which lives for the whole program and so
        // outlasts the list.
        list->TalentObj = &kTalentIcon;
        PM::SetTalentUpgradeTutorialCompleted(true);
    }
    Ref<TalentScreen> list;
};

TEST_F(OlderList, HidingTheListDuringTheLotteryClearsItsFlagsSoTheTabOpensAgain) {
    list->Owner().SetActive(true);
    list->UpgradeTalent();
    // Both flags are set within the press itself, before any frame runs: one on the list and one
    // on the shared screens object.
    EXPECT_TRUE(list->DoingUpgradeAnim);
    EXPECT_TRUE(screens->TalentUnlockAnimPlaying);
    // Twenty frames leave the lottery unfinished; the 120 used further down are enough for it to
    // end by itself.
    platform::test::Frame(20);
    list->Owner().SetActive(false);
    // Hiding must clear both flags, because no later frame of the lottery will do it.
    EXPECT_FALSE(list->DoingUpgradeAnim);
    EXPECT_FALSE(screens->TalentUnlockAnimPlaying);

    list->Owner().SetActive(true);
    list->UpgradeTalent();  // a new lottery starts: the press is not ignored
    EXPECT_TRUE(list->DoingUpgradeAnim);
    platform::test::Frame(120);
    EXPECT_FALSE(list->DoingUpgradeAnim);
    EXPECT_FALSE(screens->TalentUnlockAnimPlaying);
}

TEST_F(OlderList, OutsideTheTutorialTheLotteryChangesNoLevelAndTooLittleGoldStartsNone) {
    list->Owner().SetActive(true);
    list->UpgradeTalent();
    platform::test::Frame(120);
    EXPECT_FALSE(list->DoingUpgradeAnim);
    // The lottery has ended, yet all three talents are still at level 0: it is only a show once
    // the tutorial is completed.
    for (TalentIds id : {TalentIds::Health, TalentIds::Damage, TalentIds::Recover}) EXPECT_EQ(LevelOf(id), 0);
    // Only ProfileManager's number drops below the price of 10, and that is enough for the press
    // to be refused with an error.
    PM::_coins = 5;
    list->UpgradeTalent();
    EXPECT_FALSE(list->DoingUpgradeAnim);
    EXPECT_FALSE(ShownError().empty());
}

}  // namespace
}  // namespace game::test
