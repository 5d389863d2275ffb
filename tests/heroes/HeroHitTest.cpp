// The hero's hits: a normal hit is lessened by the worn armour, the damage-reduction talent and the potion, a
// projectile only by the armour's projectile reduction, and none of the three kinds of invincibility lets one through.

#include <gtest/gtest.h>

#include "economy/consumables/ConsumableManager.h"
#include "heroes/items/PlayerItem.h"
#include "heroes/talents/PlayerTalent.h"
#include "levelruns/GameManager.h"
#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

// Dresses one hero with every source of damage reduction and lets a GameManager work out the hits.
// Each source has a different figure, so a wrong total points to the one left out or counted
// twice. Armour and potion count through their worn flags, the talent through its level for each
// hero.
class HeroHit : public ProfileRules {
protected:
    HeroHit() {
        OwnHeroes(CharacterTypes::Brindlecove);
        run = Object::Create("Run")->Add<GameManager>();
        // No reference is kept, as no test calls the manager; it is there for the run to consult
        // about the potion.
        Object::Create("Potions")->Add<ConsumableManager>();

        auto helmet = Define(WeaponID::Tier1Helmet, ItemType::Equipment, ItemSubType::Helmet);
        helmet->DamageReductionStat = std::make_shared<platform::OrderedMap<int, float>>();
        helmet->DamageReductionStat->insert_or_assign(1, 0.2f);
        helmet->ProjectileReductionStat = std::make_shared<platform::OrderedMap<int, float>>();
        // Twice the normal reduction of 0.2, so that mixing up the two tables would show in the
        // results.
        helmet->ProjectileReductionStat->insert_or_assign(1, 0.4f);
        Wear(Own(WeaponID::Tier1Helmet));

        auto potion = Define(WeaponID::DamageReductionPotion, ItemType::Consumable, ItemSubType::Consumable);
        potion->m_ConsumableType = ItemConsumableType::DamageReduction;
        potion->ConsumableModifier = 0.1f;
        Wear(Own(WeaponID::DamageReductionPotion));

        auto talent = std::make_shared<Talent>();
        talent->m_Type = TalentIds::DamageReduction;
        talent->m_Tier = 1;
        talent->LevelStat = platform::OrderedMap<int, float>{{0, 0}, {1, 0.05f}};
        ProfileManager::TalentConfContainer.InventoryList.push_back(talent);
        persistence->Talents().AddTalents({std::make_shared<PlayerTalent>(*talent)}, false);
        // Level 0 of this talent is worth 0 and level 1 is worth 0.05, so the talent adds nothing
        // until its level is raised.
        for (auto& entry : *persistence->Talents().GetTalent(TalentIds::DamageReduction)->LevelForCharacter)
            entry.Level = 1;
    }

    // Sets the worn flag directly instead of going through EquipItem, and leaves the other heroes'
    // flags as they are.
    static void Wear(const std::shared_ptr<PlayerItem>& item) {
        for (auto& flag : *item->CharacterActive)
            if (flag.Character == CharacterTypes::Brindlecove) flag.Active = true;
    }

    platform::Ref<GameManager> run;
};

TEST_F(HeroHit, ANormalHitTakesEveryReductionOffAndAProjectileOnlyTheArmoursOwn) {
    // Checked before any hit, so that a wrong sum stops the test here and is not mistaken for a
    // wrong health calculation.
    ASSERT_FLOAT_EQ(run->DamageReduction(), 0.35f) << "armour 0.2, talent 0.05, potion 0.1";
    ASSERT_FLOAT_EQ(run->ProjectileReduction(), 0.4f);
    run->SetCurrentHealth(100);

    run->TakeDamage(40, GameManager::DamageType::Normal);
    // The reductions are added, not applied in turn: 40 × 0.65 = 26 is lost, leaving 74.
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 74) << "40 less 35 %";
    run->TakeDamage(40, GameManager::DamageType::Projectile);
    // 40 × 0.6 = 24 is lost, leaving 50. Neither talent nor potion takes part, or more health
    // would remain.
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 50) << "40 less the armour's 40 %";

    for (bool GameManager::*flag :
         {&GameManager::ReviveInvicible, &GameManager::PerkPickedInvincible, &GameManager::InvincibleBossKilled}) {
        (*run).*flag = true;
        // The loop goes through the flags by member pointer and raises one at a time, so each must
        // stop both kinds of hit without help from the others.
        run->TakeDamage(40, GameManager::DamageType::Normal);
        run->TakeDamage(40, GameManager::DamageType::Projectile);
        EXPECT_FLOAT_EQ(run->CurrentHealth(), 50) << "an invincible hero takes nothing";
        (*run).*flag = false;
    }
    // With all three flags lowered again hits count: 100 × 0.65 = 65 is lost from 50.
    run->TakeDamage(100, GameManager::DamageType::Normal);
    EXPECT_FLOAT_EQ(run->CurrentHealth(), -15) << "nothing stops health at 0";
}

}  // namespace
}  // namespace game::test
