// The item icon: the looks of currencies, definitions and owned items, which badges and borders each shows, and
// the tooltip while a reward icon is pressed.

#include <gtest/gtest.h>

#include "heroes/items/UpgradeCost.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/TooltipScreen.h"

namespace game::test {
namespace {

using platform::Ref;

// Makes icons from the item prefab, initialises them as currency, definition or owned item, and
// reads which parts are active and what they show. The fixture supplies upgrade prices, which
// decide the upgradeable badge together with the player's coins and materials, and a tooltip for
// the press test. Several tests initialise one icon twice, because an initialisation must also
// undo what the one before it has shown. Others take a new icon for each case to keep the cases
// apart.
class ItemIcon : public WidgetWorld {
protected:
    ItemIcon() {
        auto prices = Object::Create("ItemConfig")->Add<ItemConfig>();
        prices->SetEnabled(false);
        for (int level = 1; level <= 12; ++level) {
            // The price is the same at each level, 100 gold and 2 scrolls, so a test can make an
            // item affordable or not by the coins alone.
            UpgradeCost cost;
            cost.GoldCost = 100;
            cost.ScrollCost = 2;
            prices->UpgadeCosts.insert_or_assign(level, cost);
        }
        screens->TooltipScreen = content::widgets::BuildTooltip(canvas);
    }
    Ref<EquipmentIcon> Icon() { return Make<EquipmentIcon>(content::widgets::ItemVisualPrefab()); }
    static bool Shown(const Ref<Object>& o) { return o->ActiveSelf(); }
    // Serves texts and images, whose active flag belongs to the object that owns them. For a
    // Ref<Object> the plain overload above is the better match.
    template <class G>
    static bool Shown(const Ref<G>& g) {
        return g->Owner().ActiveSelf();
    }
};

TEST_F(ItemIcon, CurrenciesTakeFixedTierColoursWhateverTheAmount) {
    auto gold = Icon();
    gold->InitializeGold(100000);
    EXPECT_EQ(gold->FrameImg->Color(), icons->GetTierColor(0));
    EXPECT_EQ(gold->BackgroundImg->Color(), icons->GetTierBGColor(0));
    EXPECT_EQ(gold->AmountTxtGold->Value(), "100000");
    EXPECT_TRUE(Shown(gold->AmountTxtGold));
    // The loop takes pointers to member functions, so both initialisers must keep the same
    // signature. Frame and glow come from two different colour tables at the same tier, 4.
    for (auto init : {&EquipmentIcon::InitializeGems, &EquipmentIcon::InitializeEventTokens}) {
        auto icon = Icon();
        ((*icon).*init)(3);
        EXPECT_EQ(icon->FrameImg->Color(), icons->GetTierColor(4));
        EXPECT_EQ(icon->GlowImg->Color(), icons->GetTierBGColor(4));
    }
}

TEST_F(ItemIcon, AHeroTokenDefinitionHasNoFrame) {
    auto icon = Icon();
    icon->InitializeConfigItemType(WeaponID::MaoriToken);
    EXPECT_FALSE(Shown(icon->FrameImg));
    EXPECT_FALSE(Shown(icon->BackgroundImg));
    EXPECT_FALSE(Shown(icon->GlowImg));
    EXPECT_FALSE(Shown(icon->BackPlate));
    EXPECT_TRUE(Shown(icon->ItemImg));
}

TEST_F(ItemIcon, AnInventoryMaterialShowsItsAmountOnly) {
    auto material = Own(WeaponID::WeaponUpgrade, 40);
    // Coins and materials are plentiful, so the upgradeable badge stays hidden because this is a
    // material and not because something is lacking.
    persistence->Coins().Set(100000, true);
    auto icon = Icon();
    icon->InitializeForInventory(material);
    EXPECT_EQ(icon->AmountTxt->Value(), "40");
    EXPECT_TRUE(Shown(icon->AmountTxt));
    EXPECT_FALSE(Shown(icon->AmountTxtLvl));
    EXPECT_FALSE(Shown(icon->maxLevelBorder));
    EXPECT_FALSE(Shown(icon->UpgradeableIndicator));
    EXPECT_FALSE(icon->canShowTooltip);
}

TEST_F(ItemIcon, OnlyAWornItemShowsTheUpgradeableBadge) {
    Own(WeaponID::WeaponUpgrade, 40);
    persistence->Coins().Set(100000, true);
    auto spare = Copy(WeaponID::Sword, 1, 1);
    // The last argument marks the copy as worn. Both items are level 1 and equally affordable, so
    // that is what separates the two results.
    auto worn = Copy(WeaponID::Club, 1, 1, true);
    auto spareIcon = Icon();
    spareIcon->InitializeForInventory(spare);
    EXPECT_FALSE(Shown(spareIcon->UpgradeableIndicator));
    auto wornIcon = Icon();
    wornIcon->InitializeForInventory(worn);
    EXPECT_TRUE(Shown(wornIcon->UpgradeableIndicator));
    EXPECT_EQ(wornIcon->AmountTxtLvl->Value(), "LVL_TXT 1");

    // 50 is below the price of 100. The coins are set silently, so the icon has to be refreshed
    // before it can notice.
    persistence->Coins().Set(50, true);  // too few coins for the next level
    wornIcon->Refresh();
    EXPECT_FALSE(Shown(wornIcon->UpgradeableIndicator));
}

TEST_F(ItemIcon, TheCapBorderShowsForACappedOwnedItemAndNeverForADefinition) {
    auto capped = Copy(WeaponID::Sword, 1, 6);  // tier 1 caps at level 6
    auto icon = Icon();
    icon->Initialize(capped);
    EXPECT_TRUE(Shown(icon->maxLevelBorder));
    // The same icon has just shown the border, so this also proves that a definition clears what
    // an owned item left behind. The second round repeats it with the other initialiser.
    icon->InitializeConfigItemTypeWithTier(WeaponID::Sword, 2, 0);
    EXPECT_FALSE(Shown(icon->maxLevelBorder));
    icon->Initialize(capped);
    icon->InitializeConfigItemType(WeaponID::Sword);
    EXPECT_FALSE(Shown(icon->maxLevelBorder));
    auto below = Icon();
    // Level 5 is one below the cap of 6, the nearest value that must not show the border.
    below->Initialize(Copy(WeaponID::Sword, 1, 5));
    EXPECT_FALSE(Shown(below->maxLevelBorder));
}

TEST_F(ItemIcon, AFuseMaterialShowsItsAmountAndTheCapRule) {
    auto icon = Icon();
    icon->InitializeConfigItemTypeWithTier(WeaponID::Tier1FuseMaterial, 3, 4);
    EXPECT_EQ(icon->AmountTxt->Value(), "4");
    auto single = Icon();
    // The sword gets the same amount, 4, as the fuse material above, so hiding the number depends
    // on the kind of item and not on the amount.
    single->InitializeConfigItemTypeWithTier(WeaponID::Sword, 2, 4);
    EXPECT_FALSE(Shown(single->AmountTxt));
}

TEST_F(ItemIcon, ARewardIconShowsItsTooltipWhilePressed) {
    auto tooltip = screens->TooltipScreen;
    auto icon = Icon();
    icon->InitializeGems(5);
    platform::PointerEventData e;
    icon->OnPointerDown(e);
    EXPECT_TRUE(tooltip->tooltipGroup->ActiveSelf());
    EXPECT_EQ(tooltip->nameText->Value(), "GEMS_TOOLTIP_NAME");
    icon->OnPointerUp(e);
    EXPECT_FALSE(tooltip->tooltipGroup->ActiveSelf());

    icon->OnPointerDown(e);
    // No OnPointerUp follows here. An icon that disappears under the finger must close the tooltip
    // itself, or it would stay open.
    icon->SetVisibility(false);  // hiding the icon closes it too
    EXPECT_FALSE(tooltip->tooltipGroup->ActiveSelf());

    // An icon made for the inventory does not offer the tooltip, so pressing it leaves the group
    // closed.
    auto listed = Icon();
    listed->InitializeForInventory(Copy(WeaponID::Sword, 1, 1));
    listed->OnPointerDown(e);
    EXPECT_FALSE(tooltip->tooltipGroup->ActiveSelf());
}

TEST_F(ItemIcon, ATapOutsideTheEquipmentScreenOnlyClearsTheNewBadge) {
    auto item = Copy(WeaponID::Sword, 1, 1);
    item->Seen = false;
    auto icon = Icon();
    icon->InitializeForInventory(item);
    // The badge must be up first, or its absence after the tap would say nothing.
    ASSERT_TRUE(Shown(icon->NewIndicator));
    // The active screen decides what a tap does: here the badge is cleared and no detail popup is
    // created.
    screens->ActiveScreen = UiScreens::MenuScreen;
    icon->OpenDetails();
    EXPECT_FALSE(Shown(icon->NewIndicator));
    EXPECT_FALSE(screens->EquipmentDetailPopUp);
}

}  // namespace
}  // namespace game::test
