// The item service: definitions by id, the worn weapon, the equipment sums with their per-level growth and the cap
// bonus, the hero try-out level, and the two price tables and cap rewards as the tuning gives them.

#include <gtest/gtest.h>

#include "economy/shop/PurchaseConfig.h"
#include "foundation/TuningFixture.h"
#include "heroes/HeroesFixture.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"

namespace game::test {
namespace {

using W = WeaponID;
using S = Item::SubType;

// Brindlecove is the equipped hero, so Own without a hero argument puts an item on the hero whose
// sums are read. The caps are level 10 at tier 1 and level 20 at tier 2, worth a bonus of 10 and
// 50 percent. Growth per level starts at zero, so a test that needs growth sets its own table.
class ItemSums : public HeroesFixture {
protected:
    ItemSums() {
        AddHero(CharacterTypes::Brindlecove, true);
        AddHero(CharacterTypes::Bruiser, false);
        rewards = platform::Object::Create("Rewards")->Add<MaxItemLevelRewards>();
        Misc().MaxLevelPerTier = {{1, 10}, {2, 20}};
        Misc().WeaponDamageIncreasePerTier = {{1, 0}, {2, 0}};
        Misc().ArmourHealthIncreasePerTier = {{1, 0}, {2, 0}};
        rewards->MaxItemLevelRewardsData.BonusStatsFromMaxingTier = {{1, 0.1f}, {2, 0.5f}};
    }
    platform::Ref<MaxItemLevelRewards> rewards;
};

// The sum runs in owned order, and a capped item multiplies everything added so far, itself
// included. Sword then gloves gives (10 + 20) * 1.1 = 33, while gloves then sword gives 20 * 1.1 +
// 10 = 32. Sorting the inventory or applying the bonus to each item alone would change these
// totals.
TEST_F(ItemSums, TheCapBonusMultipliesTheRunningTotalSoTheOwnedOrderMatters) {
    auto a = Define(W::Sword, S::PrimaryWeapon, {{1, 10}});
    auto b = Define(W::Tier1Gloves, S::Glove, {{1, 20}});
    Own(*a, 1, 3);   // below its cap
    Own(*b, 1, 10);  // exactly at its cap: counts as capped
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentDamage(), 33);

    persistence->Inventory().AllItems().clear();
    Own(*b, 1, 10);
    Own(*a, 1, 3);
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentDamage(), 32);
}

// Growth is the owned tier's rate times the level, so level 1 already counts once: the tier 2
// sword at level 4 gives 13 + 2 * 4 = 21. The helmet is owned after the sword, so a bonus wrongly
// taken from it would show as 21 * 1.1 = 23.1.
TEST_F(ItemSums, DamageGrowsByLevelAtTheOwnedTierAndItemsWithoutTheStatAddNothing) {
    Misc().WeaponDamageIncreasePerTier = {{1, 1.5f}, {2, 2}};
    auto sword = Define(W::Sword, S::PrimaryWeapon, {{1, 8}, {2, 13}});
    auto helmet = Define(W::Tier1Helmet, S::Helmet, {});
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentDamage(), 0) << "nothing worn";
    Own(*sword, 2, 4);
    Own(*helmet, 1, 10);                         // at its cap, but it has no damage table, so no bonus either
    Own(*sword, 1, 1, CharacterTypes::Bruiser);  // worn by another hero
    Own(*sword, 1, 1, std::nullopt);             // not worn
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentDamage(), 13 + 2 * 4);
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentHealth(), 0);
}

// Both items sit exactly at their caps, level 20 at tier 2 and level 10 at tier 1, so a bonus
// slipping into this sum would show: plain addition gives 0.06, with bonuses it would be (0.05 *
// 1.5 + 0.01) * 1.1 = 0.0935. Neither item has a fire damage table, which counts as zero.
TEST_F(ItemSums, PlainSumsTakeEachWornItemsTierWithoutGrowthOrBonus) {
    auto ring = Define(W::Tier1Ring, S::Ring, {});
    ring->CritChanceStat =
        std::make_shared<platform::OrderedMap<int, float>>(platform::OrderedMap<int, float>{{1, 0.02f}, {2, 0.05f}});
    auto shoes = Define(W::Tier1shoes, S::Shoes, {});
    shoes->CritChanceStat =
        std::make_shared<platform::OrderedMap<int, float>>(platform::OrderedMap<int, float>{{1, 0.01f}});
    Own(*ring, 2, 20);
    Own(*shoes, 1, 10);
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentCritChance(), 0.05f + 0.01f);
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentFireDamage(), 0);
}

// In a try-out the weapon is the definition named by the hero's DisplayWeaponID, which nobody has
// to own: 12 + 1.5 * 1 = 13.5. Bruiser's worn sword would give 8 + 1.5 = 9.5, so the axe takes its
// place and is not added to it. The plate is below its cap and health growth is zero, which leaves
// its 25 unchanged.
TEST_F(ItemSums, TheTryOutLevelUsesTheTryOutHerosWeaponAtTierOneLevelOneForDamageOnly) {
    Misc().WeaponDamageIncreasePerTier = {{1, 1.5f}, {2, 2}};
    auto heroes = platform::Object::Create("Heroes")->Add<CharacterConfig>();
    auto bruiser = std::make_shared<CharacterConfigData>();
    bruiser->CharcterType = CharacterTypes::Bruiser;
    bruiser->DisplayWeaponID = W::Axe;
    heroes->CharacterConfigs.push_back(bruiser);
    auto axe = Define(W::Axe, S::PrimaryWeapon, {{1, 12}, {2, 19}});
    auto sword = Define(W::Sword, S::PrimaryWeapon, {{1, 8}});
    auto plate = Define(W::Tier1UpperBody, S::UpperBody, {});
    plate->HealthStat = std::make_shared<platform::OrderedMap<int, float>>(platform::OrderedMap<int, float>{{1, 25}});
    Own(*sword, 1, 1, CharacterTypes::Bruiser);
    Own(*plate, 1, 1, CharacterTypes::Bruiser);

    EXPECT_EQ(ItemConfig::GetWeapon(), nullptr) << "the equipped Brindlecove wears nothing";
    run->CharacterTestLevel = true;
    run->TestCharacterType = CharacterTypes::Bruiser;
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentDamage(), 12 + 1.5f);
    EXPECT_EQ(ItemConfig::GetWeapon(), axe);
    EXPECT_FLOAT_EQ(ItemConfig::GetEquipmentHealth(), 25) << "health counts what the try-out hero wears";
}

// Two definitions share the Club id and the lookup stops at the earlier one; an id without a
// definition gives null. The shield is owned before the club but belongs to the secondary slot, so
// the search passes over it. GetWeapon hands back the shared definition, not the owned copy.
TEST_F(ItemSums, TheFirstDefinitionOfAnIdWinsAndTheWornWeaponIsTheFirstInItsSlot) {
    auto first = Define(W::Club, S::PrimaryWeapon, {{1, 7}});
    Define(W::Club, S::PrimaryWeapon, {{1, 70}});
    EXPECT_EQ(ItemConfig::GetConfigItem(W::Club), first);
    EXPECT_EQ(ItemConfig::GetConfigItem(W::Mace), nullptr);
    EXPECT_EQ(ItemConfig::GetWeapon(), nullptr) << "nothing worn";
    auto shield = Define(W::Shield, S::SecondaryWeapon, {});
    Own(*shield, 1, 1);
    Own(*first, 1, 1);
    EXPECT_EQ(ItemConfig::GetWeapon(), first);
}

// The flag is static and outlives a test; left true, it would let the tables of a later test load
// before that test asks for it.
class ItemTables : public TuningFixture {
protected:
    ~ItemTables() override { ProfileManager::loadingPlayerProfile = false; }
};

// ItemConfig stays unloaded while loadingPlayerProfile is false, and one frame after it turns true
// is enough for both tables. Costs are found by the key in the text, counted from zero, so
// GetGoldCost(1) reads the second row, and a key without a row throws instead of giving a default
// price.
TEST_F(ItemTables, PricesAndCapRewardsLoadOnceTheProfileIsLoaded) {
    Put("UpgradeCostConfig", R"({"0": {"GoldCost": 40, "ScrollCost": 1}, "1": {"GoldCost": 75, "ScrollCost": 2}})");
    Put("UpgradeTalentCostConfig", R"({"0": {"GoldCost": 100, "ScrollCost": 1}})");
    Put("MaxItemLevelRewardsConfig", R"({"XpFromMaxingTier": {"1": 20}, "BonusStatsFromMaxingTier": {"1": 0.05}})");
    Activate();
    auto tables = platform::Object::Create("Tables");
    auto items = tables->Add<ItemConfig>();
    auto rewards = tables->Add<MaxItemLevelRewards>();
    platform::test::Frame(30);
    EXPECT_FALSE(items->ItemConfigLoaded);
    ProfileManager::loadingPlayerProfile = true;
    platform::test::Frame();
    ASSERT_TRUE(items->ItemConfigLoaded && rewards->MaxItemLevelRewardsLoaded);
    EXPECT_EQ(items->GetGoldCost(1), 75);
    EXPECT_EQ(items->GetScrollCost(1), 2);
    EXPECT_EQ(items->UpgadeTalentCosts.at(0).GoldCost, 100);
    EXPECT_THROW(items->GetGoldCost(2), std::out_of_range);
    EXPECT_EQ(rewards->XpFromMaxingTier(1), 20);
    EXPECT_FLOAT_EQ(rewards->BonusStatsFromMaxingTier(1), 0.05f);
    // The number closing the log line is the gold cost under key 0, here 40. Only the ending is
    // compared, so whatever the logger puts in front does not matter.
    bool logged = false;
    for (const auto& line : Texts(platform::LogLevel::Info)) logged |= line.ends_with("UpgadeCosts Loaded40");
    EXPECT_TRUE(logged);
}

TEST_F(ItemTables, ANegativeOrHugePriceAmountOrDurationIsRefusedAtLoadNamingTheKeyAndPlace) {
    struct Case {
        const char* key;
        const char* text;
        const char* refusal;  // empty: accepted
    };
    // The expected text carries the key, the path to the member with array positions counted from
    // zero, the allowed range and the value found. The last two rows mark the border between
    // kinds: a gemCost of -1 is refused for SpecialConsumables but accepted for Gems and
    // Character.
    const Case cases[] = {
        {"UpgradeCostConfig", R"({"0": {"GoldCost": 50, "ScrollCost": 1}, "1": {"GoldCost": -80, "ScrollCost": 1}})",
         "UpgradeCostConfig: 1.GoldCost: expected a number from 0 to 100000000, got -80"},
        {"UpgradeTalentCostConfig", R"({"4": {"GoldCost": 5, "ScrollCost": -1}})",
         "UpgradeTalentCostConfig: 4.ScrollCost: expected a number from 0 to 100000000, got -1"},
        {"PurchaseConfig", R"([{"gemCost": 5}, {"type": "Chest", "freeEvery": -2000000000}])",
         "PurchaseConfig: [1].freeEvery: expected a number from 0 to 87840, got -2000000000"},
        {"PurchaseConfig", R"([{"items": [{"id": 4, "tier": 1, "amount": -3}]}])",
         "PurchaseConfig: [0].items[0].amount: expected a number from 0 to 100000000, got -3"},
        // A kind that is sold for gems alone would give itself away for a price below nothing; real-money kinds
        // read a price of nothing or less as not sold for gems.
        {"PurchaseConfig", R"([{"gemCost": -50, "coinAmount": 1000}])",
         "PurchaseConfig: [0].gemCost: expected a number from 0 to 100000000, got -50"},
        {"PurchaseConfig", R"([{"type": "Gems"}, {"type": "SpecialConsumables", "gemCost": -1}])",
         "PurchaseConfig: [1].gemCost: expected a number from 0 to 100000000, got -1"},
        {"PurchaseConfig", R"([{"type": "Gems", "gemCost": -1, "gemAmount": 80}, {"type": "Character", "gemCost": -1},
                               {"type": "Chest", "gemCost": 0, "freeEvery": 24}])",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::Errors::Reset();
        // All three keys go back to valid text in every round; otherwise the bad text of an
        // earlier row would raise a second error and spoil the count. The row's own Put has to
        // come last, or these would overwrite it.
        Put("UpgradeCostConfig", R"({"0": {"GoldCost": 40, "ScrollCost": 1}})");
        Put("UpgradeTalentCostConfig", R"({"0": {"GoldCost": 100, "ScrollCost": 1}})");
        Put("PurchaseConfig", "[]");
        Put(c.key, c.text);
        Activate();
        ProfileManager::loadingPlayerProfile = true;
        auto tables = platform::Object::Create("Tables");
        auto items = tables->Add<ItemConfig>();
        auto shop = tables->Add<PurchaseConfig>();
        platform::test::Frame(30);
        const bool refused = *c.refusal != 0;
        if (refused) {
            // Stops the test here when no error was raised, because front() below needs at least
            // one text.
            ASSERT_EQ(platform::Errors::Count(), 1);
            EXPECT_NE(platform::Errors::Texts().front().find(c.refusal), std::string::npos)
                << platform::Errors::Texts().front();
        } else {
            EXPECT_EQ(platform::Errors::Count(), 0);
        }
        // The left side is true only when both holders have loaded, so one refused table is enough
        // to make it false.
        EXPECT_EQ(items->ItemConfigLoaded && shop->PurchaseConfigLoaded, !refused);
        // Takes this round's holders away and runs a frame before the next row puts its texts.
        platform::Destroy(tables);
        platform::test::Frame();
    }
    platform::Errors::Reset();
}

}  // namespace
}  // namespace game::test
