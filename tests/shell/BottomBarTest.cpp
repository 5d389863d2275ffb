// The bottom bar's badges: the chest keys held on the shop tab, the talents tab's lock below user level 2, its
// "new" badge until the talent screen is opened, its token count after, and an unseen item on the inventory tab.

#include <gtest/gtest.h>

#include "heroes/talents/TalentConfig.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "shell/BottomMenu.h"
#include "shell/WidgetFixture.h"

namespace game::test {
namespace {

using platform::Ref;

// Builds a bottom bar from bare objects, one for each button or badge, and calls its refresh
// methods after changing what the player owns. Each test then reads the active flags and amount
// texts that the refresh has set. The bar takes the user level from a small experience table and
// the opened state of a screen from the screen manager, so the fixture sets up both. Changes to
// items or experience are followed by an explicit refresh before anything is checked.
class BottomBar : public WidgetWorld {
protected:
    BottomBar() {
        auto table = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
        table->SetEnabled(false);
        for (int level = 1; level <= 3; ++level) {
            auto row = std::make_shared<UserExpData>();
            row->Level = level;
            // Level n starts at (n - 1) * 100 experience: 0, 100 and 200 for the three rows. The
            // 100 set in the talents test is therefore exactly the start of level 2.
            row->ExpRequired = (level - 1) * 100;
            table->UserExpDataList.push_back(row);
        }
        auto bar = Object::Create("BottomMenu", canvas);
        menu = bar->Add<BottomMenu>();
        auto part = [&](const char* name) { return Object::Create(name, bar); };
        menu->TalentButton = part("TalentButton");
        menu->TalentLockedButton = part("TalentLockedButton");
        menu->EquipmentNotif = part("EquipmentNotif");
        menu->TalentNotif = part("TalentNotif");
        menu->TalentNotifAmount = Object::Create("Amount", menu->TalentNotif)->Add<platform::Text>();
        menu->TalentNewNotif = part("TalentNewNotif");
        menu->ShopNotif = part("ShopNotif");
        menu->ShopNotifAmount = Object::Create("Amount", menu->ShopNotif)->Add<platform::Text>();
        screens->botMenu = menu;
    }
    // Reads the object's own flag, so a hidden parent makes no difference to the result.
    static bool Shown(const Ref<Object>& o) { return o->ActiveSelf(); }
    Ref<BottomMenu> menu;
};

TEST_F(BottomBar, TheShopBadgeCountsBothKindsOfChestKey) {
    menu->RefreshShopNotification();
    EXPECT_FALSE(Shown(menu->ShopNotif));
    Define(WeaponID::ChestKeyTier2, ItemType::Keys, ItemSubType::ChestKey);
    // One key of the first tier and two of the second must show 3: the badge adds amounts and does
    // not count kinds.
    Own(WeaponID::ChestKeyTier1, 1);
    Own(WeaponID::ChestKeyTier2, 2);
    menu->RefreshShopNotification();
    EXPECT_TRUE(Shown(menu->ShopNotif));
    EXPECT_EQ(menu->ShopNotifAmount->Value(), "3");
}

TEST_F(BottomBar, TheTalentsTabIsLockedBelowLevelTwoThenShowsNewThenTheTokens) {
    Own(WeaponID::TalentToken, 4);
    menu->RefreshTalentNotification();
    EXPECT_TRUE(Shown(menu->TalentLockedButton));
    EXPECT_FALSE(Shown(menu->TalentButton));
    EXPECT_FALSE(Shown(menu->TalentNotif)) << "no badge at level 1, whatever tokens are held";

    // The silent Set changes the experience without a notification, and the refresh below then
    // picks up the new level.
    persistence->UserExp().Set(100, true);
    auto talents = Object::Create("TalentConfig")->Add<TalentConfig>();
    talents->SetEnabled(false);
    menu->RefreshTalentNotification();
    EXPECT_TRUE(Shown(menu->TalentButton));
    EXPECT_FALSE(Shown(menu->TalentLockedButton));
    EXPECT_TRUE(Shown(menu->TalentNewNotif));
    EXPECT_FALSE(Shown(menu->TalentNotif));

    // The tokens have been held since the start, yet their count stays hidden while the "new"
    // badge is up. Opening the talents swaps one badge for the other at the next refresh.
    screens->SetOpenedTalents(true);
    menu->RefreshTalentNotification();
    EXPECT_FALSE(Shown(menu->TalentNewNotif));
    EXPECT_TRUE(Shown(menu->TalentNotif));
    EXPECT_EQ(menu->TalentNotifAmount->Value(), "4");
}

TEST_F(BottomBar, AnUnseenItemAnywhereShowsTheInventoryBadge) {
    menu->Refresh();
    EXPECT_FALSE(Shown(menu->EquipmentNotif));
    auto item = Copy(WeaponID::Sword, 1, 1);
    item->Seen = false;
    menu->Refresh();
    EXPECT_TRUE(Shown(menu->EquipmentNotif));
    // No refresh follows in the test, so setting the opened state must update the badge by itself.
    screens->SetOpenedEquipment(true);
    EXPECT_FALSE(Shown(menu->EquipmentNotif)) << "opening the inventory hides it";
}

}  // namespace
}  // namespace game::test
