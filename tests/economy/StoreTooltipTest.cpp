/*
 * Checks that pressing a potion tile raises the shared tooltip with that tile's texts, and that
 * letting go or deactivating the tile takes it down. Each test builds its tiles on the fixture's
 * canvas, sends pointer events straight to their triggers and reads the one tooltip screen that
 * the triggers share.
 */
#include "economy/shop/screens/StoreItemToolTipTrigger.h"
#include "economy/shop/screens/StorePurchaseUI.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/TooltipScreen.h"

namespace game::test {
namespace {

class StoreTooltip : public WidgetWorld {
protected:
    StoreTooltip() { screens->TooltipScreen = content::widgets::BuildTooltip(canvas); }
    // The trigger sits on a child of the tile and reaches the texts through storePurchaseUI, so a
    // test can deactivate the tile as the trigger's parent.
    platform::Ref<StoreItemToolTipTrigger> Trigger(const std::string& name) {
        auto tile = Object::Create("Tile", canvas);
        auto ui = tile->Add<StorePurchaseUI>();
        ui->toolTipInfo.toolTipName = name;
        ui->toolTipInfo.toolTipDescription = name + " description";
        auto trigger = Object::Create("Potion", tile)->Add<StoreItemToolTipTrigger>();
        trigger->storePurchaseUI = ui;
        return trigger;
    }
    bool TooltipShown() const { return screens->TooltipScreen->tooltipGroup->ActiveSelf(); }
    std::string TooltipName() const { return screens->TooltipScreen->nameText->Value(); }
};

TEST_F(StoreTooltip, APotionTileShowsWhatItSellsWhilePressed) {
    auto potion = Trigger("Attack potion");
    platform::PointerEventData e;
    potion->OnPointerDown(e);
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(TooltipName(), "Attack potion");
    EXPECT_EQ(screens->TooltipScreen->descriptionText->Value(), "Attack potion description");
    potion->OnPointerUp(e);
    EXPECT_FALSE(TooltipShown());

    // The tile going away while pressed hides it too.
    potion->OnPointerDown(e);
    potion->Owner().Parent()->SetActive(false);
    EXPECT_FALSE(TooltipShown());
}

TEST_F(StoreTooltip, ReleasingATileThatOpenedNothingLeavesAnotherTilesTooltip) {
    auto attack = Trigger("Attack potion");
    auto crit = Trigger("Crit potion");
    platform::PointerEventData e;
    attack->OnPointerDown(e);
    // The released tile never opened the tooltip, so it must not close the one that the other tile
    // still shows.
    crit->OnPointerUp(e);
    EXPECT_TRUE(TooltipShown());
    EXPECT_EQ(TooltipName(), "Attack potion");
}

}  // namespace
}  // namespace game::test
