// The hero tables: read in full inside the loading call, first-match definitions and the two price tables.

#include <gtest/gtest.h>

#include "foundation/TuningFixture.h"
#include "heroes/characters/CharacterConfig.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileManager.h"

namespace game::test {
namespace {

// Tests here store JSON under a table's key with Put, call Activate once everything is stored, and
// then have a CharacterConfig component load it and answer lookups. The fixture adds nothing of
// its own to TuningFixture.
class HeroTables : public TuningFixture {};

TEST_F(HeroTables, LoadingFillsAllFourTablesBeforeTheCallReturnsWithoutWaitingForTheProfile) {
    // The rows carry the cases checked below: two Monk definitions, ability levels written with 4
    // before 1, and a weapon class given once by name and once by number. The key is spelled
    // CharcterType, and the rows must use that spelling.
    Put("CharacterConfig", R"([
        {"Name": "HERO_A", "CharcterType": "Brindlecove", "MaxFatigue": 20, "DisplayWeaponID": "Sword",
         "AbilitiesAtLevel": {"4": "RangedExplosion2", "1": "RangedExplosion"}},
        {"Name": "HERO_B", "CharcterType": "Monk", "AvailableWeaponClasses": ["Spear", 4]},
        {"Name": "HERO_C", "CharcterType": "Monk"}])");
    Put("CharacterAbilitiesConfig", R"([{"AbilityType": "Locked", "CoolDown": 100}])");
    Put("CharacterUpgradeCostConfig", R"({"1": {"GoldCost": 200, "ScrollCost": 2}, "2": {"GoldCost": 800}})");
    Put("CharacterUpgradeCostTierConfig", R"({"1": {"GoldCost": 5000, "ScrollCost": 10}})");
    Activate();
    auto heroes = platform::Object::Create("Heroes")->Add<CharacterConfig>();
    ASSERT_FALSE(ProfileManager::loadingPlayerProfile);

    // No frame runs between this call and the checks, so a load that finished on a later frame
    // would fail here.
    heroes->LoadCharacterConfig();
    ASSERT_TRUE(heroes->CharacterConfigLoaded);
    ASSERT_EQ(heroes->CharacterConfigs.size(), 3u);
    EXPECT_EQ(heroes->CharacterAbilityConfigs.at(0)->CoolDown, 100);
    EXPECT_EQ(heroes->GetCharacterGoldCost(1), 200);
    EXPECT_EQ(heroes->GetCharacterScrollCost(1), 2);
    // Level 2 has a row without a ScrollCost, which reads as 0. A level with no row at all throws
    // instead, as level 3 does below.
    EXPECT_EQ(heroes->GetCharacterScrollCost(2), 0);
    EXPECT_EQ(heroes->GetCharacterGoldCostTier(1), 5000);
    EXPECT_EQ(heroes->GetCharacterScrollCostTier(1), 10);
    EXPECT_THROW(heroes->GetCharacterGoldCost(3), std::out_of_range);
    EXPECT_THROW(heroes->GetCharacterGoldCostTier(6), std::out_of_range);

    EXPECT_EQ(heroes->GetCharacterConfigData(CharacterTypes::Monk)->Name, "HERO_B") << "the first definition wins";
    // The number 4 in the document reads as DualBlade, so names and numbers can be mixed in one
    // list.
    EXPECT_EQ(heroes->GetCharacterConfigData(CharacterTypes::Monk)->AvailableWeaponClasses,
              (std::vector<ItemClass>{ItemClass::Spear, ItemClass::DualBlade}));
    // A hero type without a definition gives a null pointer, not an exception, so callers have to
    // check the result.
    EXPECT_EQ(heroes->GetCharacterConfigData(CharacterTypes::Samoan), nullptr);
    const auto& abilities = heroes->GetCharacterConfigData(CharacterTypes::Brindlecove)->AbilitiesAtLevel;
    ASSERT_EQ(abilities.size(), 2u);
    EXPECT_EQ(abilities.begin()->first, 4) << "keyed tables keep the document's order";
}

TEST_F(HeroTables, ALaterCallReplacesTheTablesAndAMissingKeyLeavesItsTableEmpty) {
    Put("CharacterConfig", R"([{"CharcterType": "Bruiser"}])");
    Put("CharacterUpgradeCostConfig", R"({"1": {"GoldCost": 200}})");
    Activate();
    auto heroes = platform::Object::Create("Heroes")->Add<CharacterConfig>();
    // A stale entry is there before the first load. If loading appended, two loads of a one-row
    // table would leave three entries; replacing leaves one.
    heroes->CharacterConfigs.push_back(std::make_shared<CharacterConfigData>());
    heroes->LoadCharacterConfig();
    heroes->LoadCharacterConfig();
    EXPECT_EQ(heroes->CharacterConfigs.size(), 1u);
    // Nothing was stored under this table's key, nor under that of the tier prices; the load still
    // completes and leaves both empty.
    EXPECT_TRUE(heroes->CharacterAbilityConfigs.empty());
    EXPECT_TRUE(heroes->CharacterUpgadeCostsTier.empty());
    EXPECT_THROW(heroes->GetCharacterGoldCostTier(1), std::out_of_range);
    // Nothing that runs in later frames takes the loaded flag back.
    platform::test::Frame(2);
    EXPECT_TRUE(heroes->CharacterConfigLoaded);
}

}  // namespace
}  // namespace game::test
