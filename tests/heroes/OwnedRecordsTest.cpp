// The owned hero record's construction, stored form and regain time, and the owned item's equipped flags as seen
// from the equipped hero.

#include <gtest/gtest.h>

#include "heroes/HeroesFixture.h"
#include "heroes/characters/CharacterConfigData.h"
#include "platform/core/Clock.h"
#include "platform/json/Json.h"

namespace game::test {
namespace {

// The clock is fixed at a moment whose month, day, hour, minute and second are known, so stored
// times can be compared as exact text. It is global, so the destructor hands it back to the system
// time.
class OwnedHeroes : public HeroesFixture {
protected:
    OwnedHeroes() {
        platform::Clock::Set(platform::DateTime(2031, 3, 7, 9, 5, 2));
        monk.CharcterType = CharacterTypes::Monk;
        monk.MaxFatigue = 20;
    }
    ~OwnedHeroes() override { platform::Clock::UseSystem(); }
    CharacterConfigData monk;
};

// Energy starts at the config's MaxFatigue, and two records built from the same config still get
// different ids of 36 characters. The stored text is compared as a whole, so renaming, reordering
// or adding a stored member fails here. The hero type is stored as its number, 3 for Monk.
TEST_F(OwnedHeroes, ANewRecordIsLockedUnequippedAtLevelZeroWithFullEnergyRegainedNow) {
    PlayerCharacter hero(monk);
    EXPECT_EQ(hero.CharacterType, CharacterTypes::Monk);
    EXPECT_EQ(hero.FatigueStatus, 20);
    EXPECT_EQ(hero.LastEnergyRegain, "03/07/2031 09:05:02");
    EXPECT_FALSE(hero.Active);
    EXPECT_FALSE(hero.Unlocked);
    EXPECT_EQ(hero.Level, 0);
    EXPECT_EQ(hero.Tier, 0);
    EXPECT_EQ(hero.ID.size(), 36u);
    EXPECT_NE(PlayerCharacter(monk).ID, hero.ID);
    EXPECT_EQ(platform::json::ToStored(hero),
              R"({"ID":")" + hero.ID +
                  R"(","Active":false,"Level":0,"CharacterType":3,"Unlocked":false,"Tier":0,)"
                  R"("LastEnergyRegain":"03/07/2031 09:05:02","FatigueStatus":20})")
        << "eight members in order, and no event";
}

// The getter fills an empty field with the present time, so a mere read changes the record. A
// field that holds a time is left alone: with the clock five hours further on, the time set before
// still comes back.
TEST_F(OwnedHeroes, ReadingAnEmptyRegainTimeWritesTheCurrentTime) {
    PlayerCharacter hero;
    EXPECT_EQ(hero.LastEnergyRegainedTime(), platform::DateTime(2031, 3, 7, 9, 5, 2));
    EXPECT_EQ(hero.LastEnergyRegain, "03/07/2031 09:05:02");
    hero.SetLastEnergyRegainedTime(platform::DateTime(2030, 12, 31, 23, 0, 9));
    platform::Clock::Advance(platform::TimeSpan::FromHours(5));
    EXPECT_EQ(hero.LastEnergyRegainedTime(), platform::DateTime(2030, 12, 31, 23, 0, 9));
}

class OwnedItems : public HeroesFixture {};

// One flag gives opposite answers as the equipped hero changes: Bruiser's counts as another hero's
// until EquipCharacter makes Bruiser the equipped one.
TEST_F(OwnedItems, EquippedFlagsAreReadForTheEquippedHero) {
    Item sword;
    sword.m_WeaponID = WeaponID::Sword;
    auto item = std::make_shared<PlayerItem>(sword);
    (*item->CharacterActive)[1].Active = true;  // Bruiser wears it
    EXPECT_FALSE(item->GetActiveForActiveHero()) << "no hero records: unequipped";
    EXPECT_TRUE(item->GetActiveForAnyOtherHeroThenEquipped());

    AddHero(CharacterTypes::Brindlecove, true);
    AddHero(CharacterTypes::Bruiser, false);
    EXPECT_FALSE(item->GetActiveForActiveHero());
    EXPECT_TRUE(item->GetActiveForAnyOtherHeroThenEquipped());
    persistence->CharacterInventory().EquipCharacter(CharacterTypes::Bruiser);
    EXPECT_TRUE(item->GetActiveForActiveHero());
    EXPECT_FALSE(item->GetActiveForAnyOtherHeroThenEquipped());

    // Entry 1 is Bruiser's, the equipped hero by now, so the lookup has to cope with a list that
    // lacks that hero.
    item->CharacterActive->erase(item->CharacterActive->begin() + 1);
    EXPECT_FALSE(item->GetActiveForActiveHero()) << "no entry for the hero: not equipped";
    item->CharacterActive.reset();
    EXPECT_FALSE(item->GetActiveForAnyHero()) << "no list: equipped by nobody";
    EXPECT_FALSE(item->GetActiveForAnyOtherHeroThenEquipped());
}

}  // namespace
}  // namespace game::test
