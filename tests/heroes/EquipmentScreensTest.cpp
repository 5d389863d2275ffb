// The equipment screen's lists and forge, and the details pop-up's dissolve, on a small profile: which copy a
// fusion keeps, what a fusion spends, and that a dissolve cut short by hiding the pop-up never blocks the next.

#include <gtest/gtest.h>

#include "heroes/screens/EquipmentDetailsScreen.h"
#include "heroes/screens/EquipmentScreen.h"
#include "meta/userlevel/UserExpRewardsConfig.h"
#include "platform/scene/Template.h"
#include "playerdata/ProfileManagerFixture.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game::test {
namespace {

using PM = ProfileManager;
using platform::Object;
using platform::Ref;

/// An item cell: the icon and its forge overlay, as content builds it.
const platform::Template kCell{"ItemCell", [](Object& root) {
                                   auto icon = root.Add<EquipmentIcon>();
                                   // The overlay is made as a child of the cell's root, starts
                                   // hidden and is handed to the icon by reference.
                                   auto overlay = Object::Create("Forge_Overlay", Ref<Object>(&root));
                                   overlay->SetActive(false);
                                   icon->Forge_Overlay = overlay;
                               }};

// The equipment screen with its list parents and slots wired by hand, one owned hero, and
// definitions for a helmet and a fusion material. The screen stays inactive during construction; a
// test first owns its items and then switches the screen on, which is when the lists are filled.
class Equipment : public ProfileRules {
protected:
    Equipment() {
        for (const auto& hero : heroTable->CharacterConfigs)
            for (int level = 1; level <= 10; ++level) {
                // Damage is 10 and health 100 per level, for levels 1 to 10 of every hero in the
                // table.
                hero->DamageStat.insert_or_assign(level, 10.0f * level);
                hero->HealthStat.insert_or_assign(level, 100.0f * level);
            }
        OwnHeroes(CharacterTypes::Brindlecove);
        auto items = Object::Create("ItemConfig")->Add<ItemConfig>();
        items->SetEnabled(false);  // keeps these prices: no tuning is read
        items->UpgadeCosts.insert_or_assign(1, UpgradeCost{10, 1});
        auto root = Object::Create("EquipmentScreen");
        // Switched off before the component is added, so that it does not come alive while its
        // fields are still empty.
        root->SetActive(false);
        screen = root->Add<EquipmentScreen>();
        // The screen keeps a bare pointer, which is fine for a template that lives as long as the
        // program.
        screen->ItemVisualPrefab = &kCell;
        auto list = [&](const char* name) { return Object::Create(name, root); };
        screen->EquipmentContentParent = list("Equipment");
        screen->UpgradeMatContentParent = list("UpgradeMaterials");
        screen->FuseMatContentParent = list("FuseMaterials");
        screen->ConsumableContentParent = list("Consumables");
        screen->PrimaryWeaponSlot = list("PrimaryWeaponSlot");
        screen->HelmetSlot = list("HelmetSlot");
        screen->ForgeUpgradedWeaponButton = list("ForgeUpgradedWeaponButton");
        screens->EquipmentScreen = root;
        Define(WeaponID::Tier1Helmet, ItemType::Equipment, ItemSubType::Helmet);
        // Whatever its name suggests, the material is given tier 1, the same tier that Copy gives
        // an item by default.
        Define(WeaponID::Tier2FuseMaterial, ItemType::FuseMaterial, ItemSubType::ArmorUpgrade)->m_Tier = 1;
    }

    // Gives the player a separate item of this kind and returns the very object the inventory
    // holds, so a test sees a fusion's changes through its own pointer. Calling it twice with one
    // id makes two items with different IDs.
    std::shared_ptr<PlayerItem> Copy(WeaponID id, int level, int tier = 1) {
        auto item = Own(id, 1, tier);
        item->m_Level = level;
        return item;
    }

    // Finds the cell by the item's identity, not by its weapon id, so that two copies of one
    // weapon are told apart. An item without a cell gives an empty reference.
    Ref<EquipmentIcon> CellOf(const std::shared_ptr<PlayerItem>& item) {
        for (const auto& icon : screen->equipmentIcons)
            if (icon->LocalItem == item) return icon;
        return {};
    }

    // Opens the forge and places the items in the order given, which matters because the earliest
    // wins a tie. The items must already be owned: the cells that CellOf searches are made when
    // the screen is switched on and the forge opened.
    void OpenForgeWith(std::initializer_list<std::shared_ptr<PlayerItem>> items) {
        screen->Owner().SetActive(true);
        screen->ForgeOpenedFromInventory();
        for (const auto& item : items) screen->ItemPlacedInForge(CellOf(item));
    }

    Ref<EquipmentScreen> screen;
};

// KeptForgeItem is called without a screen and returns a position in the forge, or -1 when there
// is nothing to keep. A material never counts, however high its level.
TEST(ForgeKeepRule, TheHighestLevelNonMaterialIsKeptTheEarliestOnTiesAndMaterialsAloneKeepNothing) {
    auto item = [](ItemType type, int level) {
        auto i = std::make_shared<PlayerItem>();
        i->m_Type = type;
        i->m_Level = level;
        return i;
    };
    const auto gear = ItemType::Equipment, fuse = ItemType::FuseMaterial;
    struct Case {
        std::vector<std::shared_ptr<PlayerItem>> forge;
        int kept;
    };
    // In the first row levels 3, 5, 5 tie at positions 1 and 2, so 1 is kept. In the second the
    // material's level 9 is passed over and level 4 at position 2 wins.
    const Case cases[] = {
        {{item(gear, 3), item(gear, 5), item(gear, 5)}, 1}, {{item(fuse, 9), item(gear, 2), item(gear, 4)}, 2},
        {{item(fuse, 9), item(fuse, 9), item(gear, 1)}, 2},  // two materials first: the gear is still kept
        {{item(gear, 4), item(fuse, 9), item(gear, 4)}, 0}, {{item(fuse, 1), item(fuse, 1), item(fuse, 1)}, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(EquipmentScreen::KeptForgeItem(c.forge), c.kept);
}

// The gear is placed last on purpose: a rule that kept the first item would spend the sword and
// keep a material.
TEST_F(Equipment, TwoMaterialsPlacedFirstSpendOneUnitEachAndTheGearGoesUpATier) {
    auto first = Copy(WeaponID::Tier2FuseMaterial, 1);
    auto second = Copy(WeaponID::Tier2FuseMaterial, 1);
    auto sword = Copy(WeaponID::Sword, 4);
    OpenForgeWith({first, second, sword});
    ASSERT_EQ(screen->equipmentIconsInForge.size(), 3u);
    EXPECT_TRUE(screen->ForgeUpgradedWeaponButton->ActiveSelf());

    screen->ForgeWeapon();
    EXPECT_EQ(sword->m_Tier, 2);
    // Going up a tier leaves the level alone, and the sword stays in the inventory under the same
    // ID.
    EXPECT_EQ(sword->m_Level, 4);
    EXPECT_NE(persistence->Inventory().GetItem(sword->ID), nullptr);
    EXPECT_EQ(persistence->Inventory().GetItem(first->ID), nullptr);
    EXPECT_EQ(persistence->Inventory().GetItem(second->ID), nullptr);
    // The event is sent once for each material spent, not once per fusion.
    EXPECT_EQ(Sent("FusedWithReplacementMaterial"), 2);
    // The fusion empties the forge: pressing again fuses nothing more.
    EXPECT_TRUE(screen->equipmentIconsInForge.empty());
    EXPECT_FALSE(screen->ForgeUpgradedWeaponButton->ActiveSelf());
    // With an empty forge the call does nothing, so the tier stays at 2 even if the press gets
    // through after the button is hidden.
    screen->ForgeWeapon();
    EXPECT_EQ(sword->m_Tier, 2);
}

TEST_F(Equipment, AForgeOfMaterialsAloneChangesNothing) {
    auto a = Copy(WeaponID::Tier2FuseMaterial, 1);
    auto b = Copy(WeaponID::Tier2FuseMaterial, 1);
    auto c = Copy(WeaponID::Tier2FuseMaterial, 1);
    OpenForgeWith({a, b, c});
    // KeptForgeItem answers -1 for three materials, so the call must stop before it spends or
    // raises anything.
    screen->ForgeWeapon();
    for (const auto& item : {a, b, c}) {
        EXPECT_NE(persistence->Inventory().GetItem(item->ID), nullptr);
        EXPECT_EQ(item->m_Tier, 1);
    }
}

// The spare and the third copy tie at level 6, so the earlier one is kept and the worn level 2
// copy is spent. The hero must not end up without a weapon, so the kept copy takes over the worn
// state.
TEST_F(Equipment, FusingAwayAWornCopyLeavesTheKeptCopyWornAndAFourthItemIsRefused) {
    auto worn = Copy(WeaponID::Sword, 2);
    persistence->Inventory().EquipItem(worn);
    auto spare = Copy(WeaponID::Sword, 6);
    auto third = Copy(WeaponID::Sword, 6);
    auto fourth = Copy(WeaponID::Sword, 1);
    OpenForgeWith({worn, spare, third, fourth});
    // The forge holds three; the fourth placement is dropped and the earlier three stay as they
    // were.
    EXPECT_EQ(screen->equipmentIconsInForge.size(), 3u);
    screen->ForgeWeapon();
    EXPECT_EQ(persistence->Inventory().GetItem(worn->ID), nullptr);
    EXPECT_EQ(persistence->Inventory().GetItem(third->ID), nullptr);
    EXPECT_EQ(spare->m_Tier, 2);
    EXPECT_TRUE(spare->GetActiveForActiveHero());
}

TEST_F(Equipment, ListsSkipOtherHerosItemsEmptyStacksAndTokensAndWornItemsSitInTheirSlots) {
    auto helmet = Copy(WeaponID::Tier1Helmet, 1);
    persistence->Inventory().EquipItem(helmet);
    auto theirs = Copy(WeaponID::Sword, 1);
    // Rewrites every hero's flag, leaving the sword worn by the Warrior alone, who is not the
    // active hero.
    for (auto& flag : *theirs->CharacterActive) flag.Active = flag.Character == CharacterTypes::Warrior;
    Own(WeaponID::WeaponUpgrade, 0);
    Own(WeaponID::TalentToken, 3);
    Own(WeaponID::ChestKeyTier1, 2);
    auto club = Copy(WeaponID::Club, 1);
    screen->Owner().SetActive(true);
    // Of the six items owned only the club is left for this list. The check is an ASSERT because
    // front() on an empty list is undefined.
    ASSERT_EQ(screen->equipmentIcons.size(), 1u);
    EXPECT_EQ(screen->equipmentIcons.front()->LocalItem, club);
    ASSERT_TRUE(screen->EquippedIcons.contains(ItemSubType::Helmet));
    EXPECT_EQ(screen->EquippedIcons[ItemSubType::Helmet]->LocalItem, helmet);
    // The slot also records which weapon id it holds, apart from the icon shown in it.
    EXPECT_EQ(screen->EquipedSlotHolders[ItemSubType::Helmet], WeaponID::Tier1Helmet);
}

// Adds the details pop-up with its sell panel and a single dissolve reward row on top of the
// equipment screen.
class ItemDetails : public Equipment {
protected:
    ItemDetails() {
        auto root = Object::Create("EquipmentDetailPopUp");
        root->SetActive(false);
        details = root->Add<EquipmentDetailsScreen>();
        details->SellObject = Object::Create("SellObject", root);
        details->SellObject->SetActive(false);
        screens->EquipmentDetailPopUp = root;
        // The 2 in this row is what one dissolve pays: the test below counts 2 WeaponUpgrade after
        // the first and 4 after the second.
        misc->MiscellaneousData.DissolveRewardsList = std::vector<DissolveRewards>{{1, 2, 30}};
    }
    // Switches the pop-up on before filling it, as hiding it resets its dissolve state. It can be
    // called again while the pop-up is already open.
    void Open(const std::shared_ptr<PlayerItem>& item) {
        details->Owner().SetActive(true);
        details->Initialize(item);
    }
    Ref<EquipmentDetailsScreen> details;
};

TEST_F(ItemDetails, HidingThePopUpDuringADissolveNeverBlocksTheNextOne) {
    auto first = Copy(WeaponID::Tier1Helmet, 1);
    auto second = Copy(WeaponID::Tier1Helmet, 1);
    Open(first);
    details->OpenSell();
    details->Sell();
    // Between the first tap and the closing of the pop-up, sellClicked makes further taps count
    // for nothing; without it the reward would be paid twice and 4 would be held below.
    details->Sell();  // a second tap within the 0.4 s dissolves nothing more
    EXPECT_EQ(persistence->Inventory().GetItem(first->ID), nullptr);
    // This dissolved helmet pays in WeaponUpgrade, not in ArmorUpgrade, and both counts are
    // pinned.
    EXPECT_EQ(Held(WeaponID::ArmorUpgrade), 0);
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 2);
    details->Owner().SetActive(false);  // hidden before the closing routine ran
    // Hiding has to clear the flag and the panel itself, because the routine that would have done
    // so no longer runs. A flag left set would make the next Sell do nothing.
    EXPECT_FALSE(details->sellClicked);
    EXPECT_FALSE(details->SellObject->ActiveSelf());

    Open(second);
    details->OpenSell();
    EXPECT_TRUE(details->SellObject->ActiveSelf());
    details->Sell();
    EXPECT_EQ(persistence->Inventory().GetItem(second->ID), nullptr);
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 4);
    // Enough frames for the second dissolve's delay to pass; this time the routine runs to its
    // end, closes the pop-up and clears the flag.
    platform::test::Frame(40);
    EXPECT_FALSE(details->Owner().ActiveSelf());
    EXPECT_FALSE(details->sellClicked);
}

TEST_F(ItemDetails, TheLevelUpScreenOpensOnlyWhileALevelIsUnclaimed) {
    auto levels = Object::Create("UserExpRewardsConfig")->Add<UserExpRewardsConfig>();
    levels->SetEnabled(false);  // keeps this table: no tuning is read
    for (int level = 1; level <= 3; ++level) {
        auto row = std::make_shared<UserExpData>();
        row->Level = level;
        // Levels 1, 2 and 3 need 0, 100 and 200 experience, so 150 means level 2 and 250 means
        // level 3.
        row->ExpRequired = (level - 1) * 100;
        levels->UserExpDataList.push_back(row);
    }
    // This local hides the fixture's member of the same name for the rest of the test.
    auto screen = Object::Create("LevelUpscreen");
    screen->SetActive(false);
    screens->LevelUpscreen = screen;
    persistence->UserExp().Set(150, true);
    persistence->UserLevel().PlayerSaveNewLevel(150, false);  // level 2 is claimed
    // Opening the pop-up already looks for an unclaimed level. Experience and claimed level both
    // stand at 2, so nothing opens.
    Open(Copy(WeaponID::Tier1Helmet, 1));
    EXPECT_FALSE(screen->ActiveSelf());
    persistence->UserExp().Set(250, true);
    // Level 3 is now reached but the last claimed is 2, and a refresh alone is enough to bring the
    // screen up.
    details->Refresh();
    EXPECT_TRUE(screen->ActiveSelf());
}

TEST_F(ItemDetails, TheUpgradeMaterialReadsRedWhenShortOrNeverHeld) {
    auto items = ItemConfig::Instance();
    // A price is looked up by the item's present level: the level 1 helmet needs one scroll and
    // the level 2 one needs none.
    items->UpgadeCosts.insert_or_assign(2, UpgradeCost{10, 0});
    ItemConfig::GetConfigItem(WeaponID::Tier1Helmet)->m_UpgradeMaterial = WeaponID::ArmorUpgrade;
    auto scroll = ItemConfig::GetConfigItem(WeaponID::ArmorUpgrade);
    if (!scroll) scroll = Define(WeaponID::ArmorUpgrade, ItemType::UpgradeMaterial, ItemSubType::ArmorUpgrade);
    scroll->m_Description = "Scroll";
    details->UpgradeMaterialText = Object::Create("UpgradeMaterialText", details->Owner())->Add<platform::Text>();
    auto helmet = Copy(WeaponID::Tier1Helmet, 1);
    auto capped = Copy(WeaponID::Tier1Helmet, 2);
    // The label reads held/needed and turns red when too few are held, or when the material was
    // never held, even if none are needed. So 0/0 is red without a stack and plain with an empty
    // one.
    const struct {
        int held;  // -1: never held
        std::shared_ptr<PlayerItem> item;
        const char* text;
    } cases[] = {
        {-1, helmet, "Scroll: <color=#CD0000>0/1"},
        {-1, capped, "Scroll: <color=#CD0000>0/0"},
        {0, capped, "Scroll: 0/0"},
        {0, helmet, "Scroll: <color=#CD0000>0/1"},
        {1, helmet, "Scroll: 1/1"},
    };
    for (const auto& c : cases) {
        auto& inventory = persistence->Inventory();
        // Removes the stack left by the previous row, so that the never-held rows really start
        // without one.
        if (auto owned = inventory.GetItem(WeaponID::ArmorUpgrade)) inventory.RemoveItem(owned);
        // An empty stack is made by owning one unit and then setting the amount to 0, which keeps
        // the entry in the inventory.
        if (c.held >= 0) Own(WeaponID::ArmorUpgrade, c.held == 0 ? 1 : c.held)->m_Amount = c.held;
        Open(c.item);
        EXPECT_EQ(details->UpgradeMaterialText->Value(), c.text) << c.held;
    }
}

// Both ways of losing the weapon are refused quietly: the sell panel stays hidden and the unequip
// call changes nothing.
TEST_F(ItemDetails, TheWornPrimaryWeaponCanNeitherBeDissolvedNorUnequipped) {
    auto sword = Copy(WeaponID::Sword, 1);
    persistence->Inventory().EquipItem(sword);
    Open(sword);
    details->OpenSell();
    EXPECT_FALSE(details->SellObject->ActiveSelf());
    details->UnequipItem();
    EXPECT_TRUE(sword->GetActiveForActiveHero());
}

}  // namespace
}  // namespace game::test
