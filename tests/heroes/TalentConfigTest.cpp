// The talent queries: levels of the equipped hero only, sums by tier and tree, boosts, and the tier locks.

#include <gtest/gtest.h>

#include "heroes/HeroesFixture.h"
#include "heroes/talents/TalentConfig.h"

namespace game::test {
namespace {

using T = TalentIds;
using C = TalentCategory;

// Checks talent levels, boosts and tier locks on a table of thirteen talents, with two owned
// heroes. The fixture fills the static talent definitions first and then adds one player record
// for each. Tests change levels with Buy(), which writes to the equipped hero's entry, and read
// the answers through TalentConfig. A boost is looked up in LevelStat by level, while a lock
// compares a sum of levels with TierPointCostTalents, so one Buy() can change both.
class Talents : public HeroesFixture {
protected:
    Talents() {
        AddHero(CharacterTypes::Brindlecove, true);
        AddHero(CharacterTypes::Bruiser, false);
        talents = platform::Object::Create("Talents")->Add<TalentConfig>();
        // The key is the tier to open and the value the levels it needs. Tier 3 asks for 3 levels
        // in tier 2; tier 6 asks for 6 in the talent's own tree.
        Misc().TierPointCostTalents = {{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 6}};
        // Two trees of six tiers, one talent each, and a talent with no boosts.
        const T power[] = {T::Damage,        T::CritChance,       T::CritDamage,
                           T::WeaponEnhance, T::PerkElementalDmg, T::StartPerk};
        const T fortune[] = {T::CoinDropsCombat,       T::XpRate,          T::ItemDropRate, T::CoinDropsChest,
                             T::HeroCrystalDropChance, T::RepeatPerkChance};
        for (int tier = 1; tier <= 6; ++tier) {
            // Tiers count from 1 and the arrays from 0, so each array must keep six entries in
            // tier order.
            Define(power[tier - 1], C::Power, tier);
            Define(fortune[tier - 1], C::Fortune, tier);
        }
        // This one also sits in tier 1, but without a table its boost reads 0, where the other
        // talents read 0.5 at level 0.
        auto plain = Define(T::AbilityRecharge, C::Vitality, 1);
        plain->LevelStat.reset();
        // Runs once all the definitions are in the list, since a talent defined later would have
        // no player record.
        for (const auto& definition : ProfileManager::TalentConfContainer.InventoryList)
            persistence->Talents().AddTalents({std::make_shared<PlayerTalent>(*definition)}, false);
    }

    std::shared_ptr<Talent> Define(T kind, C tree, int tier) {
        auto talent = std::make_shared<Talent>();
        talent->m_Type = kind;
        talent->Tree = tree;
        talent->m_Tier = tier;
        // Level 0 gives 0.5 and not 0, which separates an unbought talent from one without boosts.
        // Levels 1 to 5 give twice the level, and there is no entry for 6.
        talent->LevelStat = platform::OrderedMap<int, float>{{0, 0.5f}, {1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}};
        ProfileManager::TalentConfContainer.InventoryList.push_back(talent);
        return talent;
    }

    /// Sets the equipped hero's level of a talent.
    void Buy(T kind, int level) {
        auto owned = persistence->Talents().GetTalent(kind);
        auto hero = persistence->CharacterInventory().GetEquippedCharacter();
        // Sets the level outright, without looking at costs or locks: Buy(kind, 3) followed by
        // Buy(kind, 1) leaves 1. If the hero has no entry, nothing changes.
        for (auto& entry : *owned->LevelForCharacter)
            if (entry.Character == hero->CharacterType) entry.Level = level;
    }
    void Equip(CharacterTypes type) { persistence->CharacterInventory().EquipCharacter(type); }

    platform::Ref<TalentConfig> talents;
};

TEST_F(Talents, ANewPlayerHasLevelZeroBoostsFromLevelZeroAndEveryHigherTierLocked) {
    EXPECT_EQ(talents->GetTotalTalentLevel(), 0);
    EXPECT_FLOAT_EQ(talents->GetTalentDamage(), 0.5f);
    EXPECT_FLOAT_EQ(talents->GetNextLevelTalentBoost(T::Damage), 2);
    EXPECT_FLOAT_EQ(talents->GetPlayerTalentBoost(T::AbilityRecharge), 0) << "no LevelStat: no boost";
    EXPECT_FALSE(talents->AmILocked(T::Damage));
    for (T kind : {T::CritChance, T::CritDamage, T::WeaponEnhance, T::PerkElementalDmg, T::StartPerk})
        EXPECT_TRUE(talents->AmILocked(kind)) << static_cast<int>(kind);
    for (int tier = 2; tier <= 6; ++tier) EXPECT_TRUE(talents->AmILockedDivider(tier)) << tier;
    // The cost table has keys 2 to 6 only; dividers outside that range read as open.
    EXPECT_FALSE(talents->AmILockedDivider(1));
    EXPECT_FALSE(talents->AmILockedDivider(7));
}

TEST_F(Talents, LevelsBelongToTheEquippedHeroAndEquippingAnotherSwitchesEveryAnswer) {
    Buy(T::Damage, 3);
    Buy(T::CoinDropsCombat, 1);
    auto damage = persistence->Talents().GetTalent(T::Damage);
    // Damage 3 and CoinDropsCombat 1 make 4, both in tier 1 but in different trees. That is why
    // the tier sum below is 4 and the Power sum 3.
    EXPECT_EQ(talents->GetTotalTalentLevel(), 4);
    EXPECT_EQ(talents->GetTotalTalentLevelOfTier(1), 4);
    EXPECT_EQ(talents->GetTotalTalentLevelOfTree(C::Power), 3);
    EXPECT_FLOAT_EQ(talents->GetTalentDamage(), 6);
    // Asking by the record's ID gives the same boost as asking by kind: level 3 reads 6.
    EXPECT_FLOAT_EQ(talents->GetActiveTalentBoost(damage->ID), 6);
    EXPECT_FALSE(talents->AmILocked(T::CritChance));

    // No level is written from here on; only the equipped hero changes. Bruiser's entries are
    // still 0, and the first hero's 4 levels are found again after switching back.
    Equip(CharacterTypes::Bruiser);
    EXPECT_EQ(talents->GetTotalTalentLevel(), 0);
    EXPECT_FLOAT_EQ(talents->GetTalentDamage(), 0.5f);
    EXPECT_TRUE(talents->AmILocked(T::CritChance));
    Equip(CharacterTypes::Brindlecove);
    EXPECT_EQ(talents->GetTotalTalentLevel(), 4);
}

TEST_F(Talents, OnlyTheTierDirectlyBelowOpensATier) {
    Buy(T::Damage, 5);
    Buy(T::CoinDropsCombat, 5);
    Buy(T::CritChance, 2);  // tier 2: below the cost of 3
    EXPECT_FALSE(talents->AmILocked(T::CritChance));
    EXPECT_TRUE(talents->AmILocked(T::CritDamage)) << "ten tier-1 levels do not open tier 3";
    EXPECT_TRUE(talents->AmILockedDivider(3));
    // XpRate is a tier 2 talent of the other tree. 2 + 1 reaches the cost of 3, so tiers 2 to 5
    // count levels across trees.
    Buy(T::XpRate, 1);
    EXPECT_FALSE(talents->AmILocked(T::CritDamage));
    EXPECT_FALSE(talents->AmILockedDivider(3));
}

TEST_F(Talents, TierSixOpensByItsOwnTreeWhileItsDividerOpensWithAnyTree) {
    // 5 + 1 meets the cost of 6 exactly with nothing bought in tier 5, so tier 6 does not follow
    // the rule of the tier directly below.
    Buy(T::Damage, 5);
    Buy(T::CritChance, 1);
    EXPECT_EQ(talents->GetTotalTalentLevelOfTree(C::Power), 6);
    EXPECT_FALSE(talents->AmILocked(T::StartPerk));
    EXPECT_TRUE(talents->AmILocked(T::RepeatPerkChance)) << "Fortune has no levels of its own";
    EXPECT_FALSE(talents->AmILockedDivider(6));
}

TEST_F(Talents, TheTryOutLevelZeroesDamageAndWeaponBoostsAndArrowAndSpeedAreAlwaysZero) {
    Buy(T::Damage, 2);
    Buy(T::CritChance, 2);
    Buy(T::WeaponEnhance, 1);
    EXPECT_FLOAT_EQ(talents->GetEnhanceWeaponBoost(), 2);
    // From here the same levels are read in the try-out. Damage at level 2 would otherwise give 4,
    // as crit chance still does below.
    run->CharacterTestLevel = true;
    run->TestCharacterType = CharacterTypes::Brindlecove;
    EXPECT_FLOAT_EQ(talents->GetTalentDamage(), 0);
    EXPECT_FLOAT_EQ(talents->GetEnhanceWeaponBoost(), 0);
    EXPECT_FLOAT_EQ(talents->GetTalentCritChance(), 4);
    EXPECT_FLOAT_EQ(talents->GetTalentArrowDamage(), 0);
    EXPECT_FLOAT_EQ(talents->GetTalentAttackSpeed(), 0);
}

TEST_F(Talents, ARecordWithoutAnEntryForTheHeroCountsAsLevelZero) {
    Buy(T::Damage, 4);
    // The record itself stays and only its hero entries go, so the lookup finds a talent without a
    // level and falls back to the 0.5 of level 0.
    persistence->Talents().GetTalent(T::Damage)->LevelForCharacter->clear();
    EXPECT_EQ(talents->GetTotalTalentLevel(), 0);
    EXPECT_FLOAT_EQ(talents->GetTalentDamage(), 0.5f);
    // The table ends at level 5, and a request beyond it throws instead of using the last value.
    EXPECT_THROW(talents->GetLevelTalentBoost(T::Damage, 6), std::out_of_range) << "a level past the table";
}

}  // namespace
}  // namespace game::test
