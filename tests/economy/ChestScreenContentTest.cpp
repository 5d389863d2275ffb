// The stand-in in-run chest screen: its loot pops in whole although the screen freezes the game.

#include "content/economy/ChestScreens.h"
#include "economy/chests/screens/ChestScreen.h"
#include "platform/core/Time.h"
#include "shell/WidgetFixture.h"

namespace game::test {
namespace {

// Builds the in-run chest screen from the game's own content, opens a common chest and lets 120
// frames pass at time scale zero. The pop-in of the icons and the swelling of the chest can reach
// their final size only if they do not depend on scaled time.
class ChestScreenContent : public WidgetWorld {};

TEST_F(ChestScreenContent, TheLootPopsInWholeWhileTheGameIsFrozen) {
    screens->ItemVisualPrefab = &content::widgets::ItemVisualPrefab();
    screens->ChestScreen = content::economy::BuildInRunChestScreen(canvas);
    screens->EnableChestScreen(ChestTypes::CommonChest);
    auto screen = screens->ChestScreen->Get<ChestScreen>();
    ASSERT_TRUE(screen->OpenButton->ActiveInHierarchy());
    screen->OpenChest();
    platform::test::Frame(120);
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    const auto icons = screen->ItemParent->Children();
    // Without this check an empty list would let the loop below pass with nothing tested.
    ASSERT_FALSE(icons.empty()) << "the coins are always listed";
    for (const auto& icon : icons) EXPECT_NEAR(icon->LocalScale().x, 1.0f, 0.02f) << icon->Path();
    EXPECT_NEAR(screen->ChestAnimator->Owner().LocalScale().x, 1.1f, 0.02f) << "the chest has swollen open";
}

}  // namespace
}  // namespace game::test
