// The stat row: the comparison arrows against the worn item, the upgrade note at and below the caps, the locked
// look, and the fusion count.

#include <gtest/gtest.h>

#include "shell/WidgetFixture.h"
#include "shell/widgets/StatField.h"

namespace game::test {
namespace {

using S = StatsIdentifiers;

// Fixes the numbers behind a stat so that each expected value can be worked out by hand: a base
// per tier, a gain per level and a bonus for a full tier. The tests then fill fresh rows from
// copies of the sword and club and read the texts, arrows and colours.
class StatRow : public WidgetWorld {
protected:
    StatRow() {
        auto& data = misc->MiscellaneousData;
        // Every tier gets the same gain, so a test needs only the level to work out a stat: 1.5
        // damage a level, and a quarter more at the tier's cap.
        for (int tier = 0; tier <= 6; ++tier) {
            data.WeaponDamageIncreasePerTier.insert_or_assign(tier, 1.5f);
            data.ArmourHealthIncreasePerTier.insert_or_assign(tier, 4.0f);
            rewards->MaxItemLevelRewardsData.BonusStatsFromMaxingTier.insert_or_assign(tier, 0.25f);
        }
        sword = ItemConfig::GetConfigItem(WeaponID::Sword);
        // Pairs of tier and base value. A tier without an entry counts as having no further value,
        // which is what the upgrade notes turn on.
        Table(sword->DamageStat, {{1, 10}, {2, 20}, {3, 30}});
        Table(sword->CritChanceStat, {{1, 0.05f}, {2, 0.08f}});
        club = ItemConfig::GetConfigItem(WeaponID::Club);
        Table(club->DamageStat, {{1, 8}, {2, 16}});
    }

    // Each call gives a new row, so arrows and texts from an earlier case cannot show through.
    platform::Ref<StatField> Row() { return Make<StatField>(content::widgets::StatFieldTemplate()); }

    std::shared_ptr<Item> sword;
    std::shared_ptr<Item> club;
};

struct ArrowCase {
    const char* what;
    WeaponID worn;  // None: nothing worn
    int wornLevel;
    float value;
    bool better, worse;
};

TEST_F(StatRow, ArrowsCompareTheRowWithTheWornItem) {
    // A worn club of tier 1 at level 2 does 8 + 1.5 × 2 = 11 damage.
    const ArrowCase cases[] = {
        {"nothing worn", WeaponID::None, 0, 5, true, false},
        {"worn is stronger", WeaponID::Club, 2, 10, false, true},
        {"worn is weaker", WeaponID::Club, 2, 12, true, false},
        {"equal", WeaponID::Club, 2, 11, false, false},
    };
    for (const auto& c : cases) {
        // Without this the club worn in the previous case would still be in the inventory.
        persistence->Inventory().Value().InventoryList.clear();
        if (c.worn != WeaponID::None) Copy(c.worn, 1, c.wornLevel, true);
        // The row compares the value passed to it below, not the damage this copy would do. The
        // copy is there as an item that is not worn.
        auto shown = Copy(WeaponID::Sword, 1, 1);
        auto row = Row();
        row->InitialiseWeaponStats(S::Damage, c.value, shown, true, false);
        EXPECT_EQ(row->ArrowBetter->ActiveSelf(), c.better) << c.what;
        EXPECT_EQ(row->ArrowWorse->ActiveSelf(), c.worse) << c.what;
    }
}

TEST_F(StatRow, ACappedWornItemComparesUnrounded) {
    // Tier 1 caps at level 6: the worn sword does (10 + 1.5 × 6) × 1.25 = 23.75, not rounded up to 24.
    auto worn = Copy(WeaponID::Sword, 1, 6, true);
    EXPECT_FLOAT_EQ(StatField::WornValue(S::Damage, *worn, *sword), 23.75f);
    const struct {
        float value;
        bool better, worse;
    } cases[] = {{24, true, false}, {23.75f, false, false}, {23.5f, false, true}};
    // Had the worn value been rounded to 24, the first case would show no arrow and the second
    // would show the worse one.
    for (const auto& c : cases) {
        auto row = Row();
        row->InitialiseWeaponStats(S::Damage, c.value, Copy(WeaponID::Sword, 1, 6), true, false);
        EXPECT_EQ(row->ArrowBetter->ActiveSelf(), c.better) << c.value;
        EXPECT_EQ(row->ArrowWorse->ActiveSelf(), c.worse) << c.value;
    }
}

TEST_F(StatRow, TheWornItemItselfShowsNoArrows) {
    auto worn = Copy(WeaponID::Sword, 1, 1, true);
    auto row = Row();
    // 11.5 is the sword's own damage, 10 + 1.5 × 1, and the item passed is the very one that is
    // worn.
    row->InitialiseWeaponStats(S::Damage, 11.5f, worn, true, false);
    EXPECT_FALSE(row->ArrowBetter->ActiveSelf());
    EXPECT_FALSE(row->ArrowWorse->ActiveSelf());
}

TEST_F(StatRow, TheUpgradeNoteFollowsTheLevelAndTierCaps) {
    // Damage below the level cap notes the gain per level, and at the cap it points to the next
    // tier unless there is none. Crit chance grows by tier only: from tier 1 to 2 it gains 0.08 -
    // 0.05 = 3%, and at tier 2 its table has ended.
    struct Case {
        int tier, level;
        S stat;
        std::string note;
    } cases[] = {
        {1, 2, S::Damage, "(+1.5) UPGRADE_LV_TXT"},
        {1, 6, S::Damage, "MAX_LV_TXT UPGRADE_TIER_TXT"},
        {5, 10, S::Damage, "MAX_LV_TXT"},
        {1, 1, S::CritChance, "(+3%) UPGRADE_TIER_TXT"},
        {2, 1, S::CritChance, "MAX_TIER_TXT UPGRADE_TIER_TXT"},
    };
    // Gives tier 5 a damage value, which the third case needs.
    Table(sword->DamageStat, {{1, 10}, {2, 20}, {5, 50}});
    for (const auto& c : cases) {
        auto item = Copy(WeaponID::Sword, c.tier, c.level);
        auto row = Row();
        // The value of 1 is arbitrary, as the note comes from the item's tier and level.
        row->InitialiseWeaponStats(c.stat, 1, item, true, false);
        EXPECT_EQ(row->UpgradeStat->Value(), c.note) << c.tier << "/" << c.level;
    }
}

TEST_F(StatRow, AStatTheItemLacksLooksLocked) {
    auto item = Copy(WeaponID::Sword, 1, 1);
    auto row = Row();
    row->InitialiseWeaponStats(S::FireDamage, 0, item, false, false);
    // A locked stat leaves its value blank instead of showing 0.
    EXPECT_EQ(row->StatValue->Value(), "");
    EXPECT_TRUE(row->LockIcon->ActiveSelf());
    // The item is tier 1, so the lock has the colour of the tier above it.
    EXPECT_EQ(row->LockIcon->Get<platform::Image>()->Color(), icons->GetTierColor(2));
    EXPECT_EQ(row->StatName->Color(), row->LockedTextGrey);
    EXPECT_EQ(row->LeftBackground->Color(), row->LockedBackgroundBlack);
    EXPECT_EQ(row->StatIcon->Color(), row->LockedIconGrey);
    EXPECT_EQ(row->UpgradeStat->Value(), "MAX_TIER_TXT UPGRADE_TIER_TXT");
    EXPECT_FALSE(row->ArrowBetter->ActiveSelf());

    auto fusing = Row();
    // The last argument marks a row used in a fusion. There a missing stat shows as a plain 0
    // without the lock.
    fusing->InitialiseWeaponStats(S::FireDamage, 0, item, false, true);
    EXPECT_EQ(fusing->StatValue->Value(), "0");
    EXPECT_FALSE(fusing->LockIcon->ActiveSelf());
}

TEST_F(StatRow, APotionRowHasNoNote) {
    auto item = Copy(WeaponID::Sword, 1, 1);
    auto row = Row();
    row->InitialiseWeaponStats(S::ConsumableModidifer, 0.2f, item, true, false);
    EXPECT_EQ(row->StatName->Value(), "Potion Bonus");
    EXPECT_EQ(row->StatValue->Value(), "+20%");
    EXPECT_EQ(row->UpgradeStat->Value(), "");
    EXPECT_FALSE(row->RightBackground->ActiveSelf());
}

TEST_F(StatRow, AFusedPercentCountsUpWithOneDecimalAndEndsWithTwo) {
    auto item = Copy(WeaponID::Sword, 1, 1);
    auto row = Row();
    row->InitialiseWeaponStats(S::CritChance, 0.05f, item, true, true);
    // The count runs from the value already shown to this one, so it has to be set before the
    // routine starts.
    row->fusedStatValue = 0.08f;
    std::vector<std::string> shown;
    row->StartRoutine(row->LerpNumbers());
    for (int i = 0; i < 90; ++i) {
        // Recorded before the frame runs, so the first entry is the text at the start of the
        // count.
        shown.push_back(row->StatValue->Value());
        platform::test::Frame();
    }
    EXPECT_EQ(shown.front(), "+5%");
    EXPECT_EQ(row->StatValue->Value(), "+8%");
    for (const auto& text : shown) {
        const auto dot = text.find('.');
        if (dot != std::string::npos) {
            // From the dot on, ".5%" is three characters. Whole percentages have no dot and are
            // passed over.
            EXPECT_EQ(text.size() - dot, 3u) << text;  // "+6.5%": one decimal
        }
    }
    // 6.5% lies halfway between 5% and 8%, so finding it proves that the text counts through
    // values in between.
    EXPECT_NE(std::find(shown.begin(), shown.end(), "+6.5%"), shown.end());
}

TEST_F(StatRow, AHeroRowNotesTheNextLevelOrThePrestige) {
    auto flat = Row();
    flat->InitialiseCharacterStats(S::Health, 120, 15, true, 1);
    EXPECT_EQ(flat->StatValue->Value(), "+120");
    // The third argument is the gain at the next level, and it goes into the note as it is.
    EXPECT_EQ(flat->UpgradeStat->Value(), "(+15) UPGRADE_LV_TXT");
    auto capped = Row();
    capped->InitialiseCharacterStats(S::Damage, 40, 0, true, 1);
    // A gain of 0 means that no further level is left.
    EXPECT_EQ(capped->UpgradeStat->Value(), "MAX");
    auto percent = Row();
    percent->InitialiseCharacterStats(S::CritChance, 0.1f, 0.05f, true, 2);
    EXPECT_EQ(percent->StatValue->Value(), "+10%");
    // A percentage is noted as a prestige gain instead of a level gain, with the plus sign outside
    // the brackets.
    EXPECT_EQ(percent->UpgradeStat->Value(), "+(5%) PRESTIGE");
    // The row was given 2 as its last argument, and the note takes the colour of the next one up.
    EXPECT_EQ(percent->UpgradeStat->Color(), icons->GetTierColor(3));
}

}  // namespace
}  // namespace game::test
