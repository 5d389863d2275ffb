// Paying a reward record into the profile by the kind of each item, the icon rows it builds under their limit,
// and the claim screen's reveal.

#include <gtest/gtest.h>

#include "economy/rewards/ClaimLevelRewardsScreen.h"
#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "shell/WidgetFixture.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game::test {
namespace {

using Giver = ItemGivingAndVisualGenerating;
using platform::Ref;

// Pays reward records into the profile, builds their icon rows and plays the claim screen's
// reveal, with each test starting from a small record of gold, gems, event tokens and items.
// Paying is checked through the stored values and the number of writes, the icon rows through the
// children of a layout object. The claim screen runs on frames, so its tests advance time by hand
// between taps.
class Rewards : public WidgetWorld {
protected:
    // The icon templates have to be in place before a row is built. Counting starts here so that
    // the tests can tell one write from several.
    Rewards() {
        screens->ItemVisualPrefab = &content::widgets::ItemVisualPrefab();
        screens->ItemVisualPrefabTinyNoNumbers = &content::widgets::ItemVisualPrefabTinyNoNumbers();
        CountWrites();
    }

    static RewardWrapper Record(int gold, int gems, int tokens, std::vector<ItemReward> items) {
        RewardWrapper r;
        r.GoldAmount = gold;
        r.GemAmount = gems;
        r.EventTokensAmount = tokens;
        r.itemRewards = std::move(items);
        return r;
    }
    // Gives n separate entries of one tier 1 sword each, so that every entry makes its own cell; a
    // single entry with amount n would not.
    static std::vector<ItemReward> Swords(int n) { return std::vector<ItemReward>(n, {WeaponID::Sword, 1, 1}); }

    Ref<Object> Layout() {
        auto row = Object::Create("Row", canvas);
        row->Add<platform::RectTransform>();
        return row;
    }
    static std::vector<std::string> Names(const Ref<Object>& parent) {
        std::vector<std::string> names;
        for (const auto& child : parent->Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(Rewards, EachKindIsPaidByItsOwnRule) {
    Giver::GiveItemsToPlayer(Record(120, 7, 5,
                                    {
                                        {WeaponID::Sword, 3, 2},              // one item at its tier
                                        {WeaponID::Tier1FuseMaterial, 3, 1},  // a stack of three
                                        {WeaponID::WeaponUpgrade, 4, 1},
                                        {WeaponID::ChestKeyTier1, 2, 1},
                                        {WeaponID::MaoriToken, 2, 1},
                                        {WeaponID::TalentToken, 3, 4},  // one token at tier 4
                                    }));
    EXPECT_EQ(persistence->Coins().Value(), 120);
    EXPECT_EQ(persistence->Gems().Value(), 7);
    EXPECT_EQ(persistence->EventTokens().Value(), 5);
    int swords = 0;
    for (const auto& item : persistence->Inventory().Value().InventoryList)
        if (item->m_WeaponID == WeaponID::Sword) {
            ++swords;
            EXPECT_EQ(item->m_Tier, 2);
        }
    // The sword entry has amount 3 and tier 2, yet one sword arrives: for gear the amount is not a
    // count of copies.
    EXPECT_EQ(swords, 1);
    EXPECT_EQ(Held(WeaponID::Tier1FuseMaterial), 3);
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 4);
    EXPECT_EQ(Held(WeaponID::ChestKeyTier1), 2);
    EXPECT_EQ(Held(WeaponID::MaoriToken), 2);
    // Here too the amount of 3 is not used for the tier; the token carries the entry's tier, 4.
    EXPECT_EQ(persistence->Inventory().GetItem(WeaponID::TalentToken)->m_Tier, 4);
    // Six item entries end in one inventory write, so the saving happens once for the whole record
    // and not per item.
    EXPECT_EQ(writes["Inventory"], 1);
}

TEST_F(Rewards, ARecordWithOnlyAChestPaysNothingAndStillWritesTheInventory) {
    RewardWrapper chest;
    chest.ChestToTrigger = ChestTypes::CommonChest;
    chest.UnknownItem = true;
    Giver::GiveItemsToPlayer(chest);
    EXPECT_EQ(persistence->Coins().Value(), 0);
    EXPECT_TRUE(persistence->Inventory().Value().InventoryList.empty());
    EXPECT_EQ(writes["Inventory"], 1);
    // A zero amount leaves the coins unwritten, unlike the inventory, which is written even when
    // no item came.
    EXPECT_EQ(writes["Coins"], 0);
}

// A test that finds the row full ends the whole call. With limit 2, gold and gems pass at 0 and 1
// children, the event tokens follow untested as the third, and the test ahead of the items stops
// at 3. With limit 3 the items are tested once, at 1 child, and then all five swords go in, which
// gives 6.
TEST_F(Rewards, TheLimitIsTestedBeforeGoldGemsAndTheItems) {
    struct Case {
        const char* what;
        RewardWrapper record;
        int limit;
        // The limit counts these too, so a row that already holds one child is full at limit 1 and
        // even the event tokens are left out.
        int before;  // children the row already holds
        int cells;   // children afterwards
    } cases[] = {
        {"limit 2 stops before the items", Record(10, 5, 3, Swords(2)), 2, 0, 3},
        {"limit 3 lets every item through", Record(10, 0, 0, Swords(5)), 3, 0, 6},
        {"a full row gets nothing", Record(10, 5, 3, Swords(1)), 1, 1, 1},
        {"no limit", Record(10, 5, 3, Swords(4)), 0, 0, 7},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh row, or the children of the case before would count towards its
        // limit.
        auto row = Layout();
        for (int i = 0; i < c.before; ++i) Object::Create("Earlier", row);
        Giver::CreateItemVisuals(c.record, row, c.limit);
        EXPECT_EQ(row->ChildCount(), c.cells) << c.what;
    }
}

TEST_F(Rewards, AGivenTemplateServesGoldAndGemsButNotTheEventTokens) {
    auto row = Layout();
    Giver::CreateItemVisuals(Record(10, 5, 3, Swords(1)), row, 0, screens->ItemVisualPrefabTinyNoNumbers);
    // The order is gold, gems, event tokens, items. Cells carry their template's name, which shows
    // that the third one kept the default template.
    EXPECT_EQ(Names(row), (std::vector<std::string>{"ItemVisualPrefabTinyNoNumbers", "ItemVisualPrefabTinyNoNumbers",
                                                    "ItemVisualPrefab", "ItemVisualPrefabTinyNoNumbers"}));
    auto gold = row->Child(0)->Get<EquipmentIcon>();
    EXPECT_EQ(gold->toolTipName, "GOLD_TOOLTIP_NAME");
    auto tokens = row->Child(2)->Get<EquipmentIcon>();
    EXPECT_EQ(tokens->AmountTxtGold->Value(), "3");
}

// Builds the claim screen under the fixture's canvas. One handler serves both taps: the first
// hurries the reveal and the next closes the view.
class ClaimScreen : public Rewards {
protected:
    ClaimScreen() { screen = content::widgets::BuildRewardClaimScreen(canvas)->Get<ClaimLevelRewardsScreen>(); }
    void Tap() { screen->TapAnyCloseButtonPressed(); }
    Ref<ClaimLevelRewardsScreen> screen;
};

// Gold, gems and five swords make 7 cells; without the gems there are 6. The second call reuses
// the same screen, so it must also switch the larger layout off again.
TEST_F(ClaimScreen, SevenCellsOrMoreUseTheLargerLayout) {
    screen->GenerateRewardScreen(Record(10, 5, 0, Swords(5)));
    EXPECT_TRUE(screen->ClaimedRewardParentMoreItems->ActiveSelf());
    EXPECT_FALSE(screen->ClaimedRewardParent->ActiveSelf());
    screen->GenerateRewardScreen(Record(10, 0, 0, Swords(5)));
    EXPECT_TRUE(screen->ClaimedRewardParent->ActiveSelf());
    EXPECT_FALSE(screen->ClaimedRewardParentMoreItems->ActiveSelf());
}

TEST_F(ClaimScreen, EachCellComesOnTheFrameItsWaitEnds) {
    // At 60 frames a second: the first cell after half a second (30 frames), each next one 0.75 s (45 frames)
    // later, and the hints with the last cell's wait.
    screen->GenerateRewardScreen(Record(10, 5, 0, Swords(1)));
    std::vector<int> cellFrames;
    int hintsFrame = 0;
    for (int frame = 1; frame <= 200 && !hintsFrame; ++frame) {
        // The count is taken before the frame runs, so a cell is booked on the frame that created
        // it.
        const std::size_t cells = screen->SpawnedItemVisuals.size();
        platform::test::Frame(1);
        if (screen->SpawnedItemVisuals.size() > cells) cellFrames.push_back(frame);
        if (screen->tapAnywheretext->ActiveSelf()) hintsFrame = frame;
    }
    EXPECT_EQ(cellFrames, (std::vector<int>{30, 75, 120}));
    // The last cell has a wait of its own: 120 + 45 = 165. If the hints did not show within 200
    // frames, this would still be 0.
    EXPECT_EQ(hintsFrame, 165);
}

TEST_F(ClaimScreen, CellsAppearOneByOneAndATapHurriesTheRest) {
    screen->GenerateRewardScreen(Record(10, 5, 0, Swords(3)));
    EXPECT_TRUE(screen->claimedRewardView->ActiveSelf());
    // Frame 35 lies between the first cell at 30 and the second at 75.
    platform::test::Frame(35);  // past the first half second: the gold cell
    EXPECT_EQ(screen->SpawnedItemVisuals.size(), 1u);
    EXPECT_FALSE(screen->tapAnywheretext->ActiveSelf());
    Tap();
    platform::test::Frame(1);
    // Gold, gems and three swords: the four cells still waiting arrive together.
    EXPECT_EQ(screen->SpawnedItemVisuals.size(), 5u) << "all in the frame after the tap";
    EXPECT_EQ(screen->ClaimedRewardParent->ChildCount(), 5);
    EXPECT_TRUE(screen->tapAnywheretext->ActiveSelf());
    EXPECT_TRUE(screen->tappedOnce);
    Tap();
    EXPECT_FALSE(screen->claimedRewardView->ActiveSelf());
}

// Event tokens get no cell on this screen, although a row from CreateItemVisuals shows them. With
// nothing to reveal, only the first wait of 30 frames remains, so the hints are absent at 29 and
// present at 30.
TEST_F(ClaimScreen, EventTokensAloneShowNoCellAndEndAfterHalfASecond) {
    screen->GenerateRewardScreen(Record(0, 0, 9, {}));
    platform::test::Frame(29);
    EXPECT_FALSE(screen->tapAnywheretext->ActiveSelf());
    platform::test::Frame(1);
    EXPECT_TRUE(screen->tapAnywheretext->ActiveSelf());
    EXPECT_TRUE(screen->SpawnedItemVisuals.empty());
}

TEST_F(ClaimScreen, OpeningAgainRemovesThePreviousCells) {
    screen->GenerateRewardScreen(Record(10, 5, 0, {}));
    Tap();
    platform::test::Frame(1);
    ASSERT_EQ(screen->SpawnedItemVisuals.size(), 2u) << "a tap in the first wait ends it at the next frame";
    // The reveal is over, so this tap closes the screen before it is opened again.
    Tap();
    screen->GenerateRewardScreen(Record(0, 0, 0, Swords(1)));
    platform::test::Frame(2);  // the old cells go at the end of the frame
    // The new sword's cell is not due until frame 30, so an empty layout here means both old cells
    // are gone.
    EXPECT_EQ(screen->ClaimedRewardParent->ChildCount(), 0);
    platform::test::Frame(60);
    // 62 frames have passed since opening, enough for the sword; a count of 3 would mean the old
    // cells had stayed.
    EXPECT_EQ(screen->ClaimedRewardParent->ChildCount(), 1);
}

}  // namespace
}  // namespace game::test
