// Adding, stacking, spending, dissolving, upgrading and equipping items through the profile.

#include <gtest/gtest.h>

#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;

// Drives items through ProfileManager from grant to removal, with Warrior as the hero in play.
// Grants either raise a held stack or make a new record, and the tests tell the two apart by
// pointers, amounts and record counts. Spending, dissolving, upgrading and equipping work on the
// record itself, so a test keeps the pointer it got from Own and reads the outcome there. The
// counts of writes and events show whether a call saved and announced its change.
class Items : public ProfileRules {
protected:
    Items() {
        CountWrites();
        CountEvents();
        OwnHeroes(CharacterTypes::Warrior);
    }
    PersistentInventory& Inventory() { return persistence->Inventory(); }
};

TEST_F(Items, TheStarterKitFormStacksMaterialsAndCopiesEverythingElseAtTierOne) {
    auto weapon = Own(WeaponID::WeaponUpgrade, 3);
    // Own takes the amount before the tier, so this is one piece of tier 3; the starter form
    // raises it all the same.
    auto fuse = Own(WeaponID::Tier1FuseMaterial, 1, 3);
    writes.clear();
    EXPECT_EQ(PM::AddWeaponToInventory(ItemConfig::GetConfigItem(WeaponID::WeaponUpgrade), false, "test"), weapon);
    EXPECT_EQ(PM::AddWeaponToInventory(ItemConfig::GetConfigItem(WeaponID::Tier1FuseMaterial), false, "test"), fuse);
    EXPECT_EQ(weapon->m_Amount, 4);
    EXPECT_EQ(fuse->m_Amount, 2);
    EXPECT_EQ(writes["Inventory"], 2);

    auto sword = PM::AddWeaponToInventory(ItemConfig::GetConfigItem(WeaponID::Sword), false, "test");
    EXPECT_EQ(sword->m_Tier, 1);
    EXPECT_EQ(sword->m_Amount, 1);
    // The flag is false and the new sword adds no write, although the two raised stacks above were
    // written under the same flag.
    EXPECT_EQ(writes["Inventory"], 2);
    // A null item is answered with null and sends no event, which leaves three for the three real
    // grants.
    EXPECT_EQ(PM::AddWeaponToInventory(nullptr, true, "test"), nullptr);
    EXPECT_EQ(Sent("Equipment_Added"), 3);
}

TEST_F(Items, TheLootFormRaisesEveryHeldStackButFuseMaterialsAndEquipment) {
    struct Case {
        WeaponID id;
        bool stacks;
    };
    // Fuse materials are the row to watch: the starter form above stacks them, while this form
    // makes a new record of them as it does for a sword.
    const Case cases[] = {
        {WeaponID::WeaponUpgrade, true}, {WeaponID::TalentToken, true},        {WeaponID::ChestKeyTier1, true},
        {WeaponID::MaoriToken, true},    {WeaponID::AttackDamagePotion, true}, {WeaponID::Tier1FuseMaterial, false},
        {WeaponID::Sword, false},
    };
    for (const Case& c : cases) {
        auto held = Own(c.id, 2);
        const int before = Inventory().Count();
        writes.clear();
        // The 3 is the tier asked for and not an amount: a held stack goes from 2 to 3 by one
        // piece.
        auto record = PM::AddWeaponToInventory(ItemConfig::GetConfigItem(c.id), false, 3, "loot");
        EXPECT_EQ(record == held, c.stacks) << static_cast<int>(c.id);
        EXPECT_EQ(held->m_Amount, c.stacks ? 3 : 2) << static_cast<int>(c.id);
        EXPECT_EQ(Inventory().Count(), before + (c.stacks ? 0 : 1)) << static_cast<int>(c.id);
        EXPECT_EQ(writes["Inventory"], c.stacks ? 1 : 0) << static_cast<int>(c.id);
        // The held stack is what look-ups reach, so nothing granted is lost.
        EXPECT_EQ(Held(c.id), c.stacks ? 3 : 2) << static_cast<int>(c.id);
    }
}

TEST_F(Items, TheLootFormGivesTierOneBelowTwoAndTheTierAskedAbove) {
    for (auto [asked, given] : {std::pair{0, 1}, {1, 1}, {2, 2}, {4, 4}}) {
        auto record = PM::AddWeaponToInventory(ItemConfig::GetConfigItem(WeaponID::Axe), true, asked, "loot");
        EXPECT_EQ(record->m_Tier, given) << asked;
    }
    EXPECT_EQ(writes["Inventory"], 4);
}

TEST_F(Items, TheStackFamilyCreatesOrRaisesAndReportsTheCollection) {
    auto collect = std::make_shared<ChallengeData>();
    collect->ChallengeID = "Collect_Keys";
    collect->type = ChallengeTypes::Collect;
    collect->ItemTarget = WeaponID::ChestKeyTier1;
    collect->target = 10;
    challenges->ChallengeData = {collect};
    persistence->SetChallenges({std::make_shared<Challenge>("Collect_Keys", 10)});

    // Zero pieces create nothing and move no progress, so the next grant still has to create the
    // stack.
    EXPECT_EQ(PM::AddChestKeyToInventory(WeaponID::ChestKeyTier1, 0, true), nullptr);
    EXPECT_EQ(persistence->Challenges().GetProgress("Collect_Keys"), 0);
    // Not saved because of the flag, yet these 2 count for the challenge: 2 + 3 gives the progress
    // of 5 below.
    auto keys = PM::AddChestKeyToInventory(WeaponID::ChestKeyTier1, 2, false);
    EXPECT_EQ(keys->m_Amount, 2);
    EXPECT_EQ(writes["Inventory"], 0);
    keys->Seen = false;
    EXPECT_EQ(PM::AddChestKeyToInventory(WeaponID::ChestKeyTier1, 3, true), keys);
    EXPECT_EQ(keys->m_Amount, 5);
    EXPECT_TRUE(keys->Seen);
    EXPECT_EQ(writes["Inventory"], 1);
    EXPECT_EQ(persistence->Challenges().GetProgress("Collect_Keys"), 5);

    PM::AddUpgradeMaterialToInventory(WeaponID::LegsUpgradeMaterial, 4, true, "test");
    PM::AddTalentTokenToInventory(WeaponID::TalentToken, 2, true);
    EXPECT_EQ(Held(WeaponID::LegsUpgradeMaterial), 4);
    EXPECT_EQ(Held(WeaponID::TalentToken), 2);
    // An id this call cannot serve ends in an exception, so callers must not expect a null record.
    EXPECT_THROW(PM::AddUpgradeMaterialToInventory(WeaponID::Mace, 1, true, "test"), std::out_of_range);
}

TEST_F(Items, SpendingAllOfAStackRemovesItAndSpendingLessKeepsTheRest) {
    auto scrolls = Own(WeaponID::WeaponUpgrade, 5);
    PM::SpendMaterialWithoutRewards(scrolls, 3);
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 2);
    EXPECT_EQ(events["OnItemUpdate"], 1);
    PM::SpendMaterialWithoutRewards(scrolls, 2);
    EXPECT_FALSE(Inventory().HasItem(WeaponID::WeaponUpgrade));
    EXPECT_EQ(writes["Inventory"], 2);
    EXPECT_EQ(events["OnItemUpdate"], 2);
}

TEST_F(Items, DissolvingPaysTheTiersRewardAndTheCoinsShowAfterTheFlyIn) {
    auto gloves = Own(WeaponID::Tier1Gloves, 1, 3);
    PM::RemoveWeaponFromInventory(gloves, true, "dissolve");
    EXPECT_EQ(Inventory().GetItem(gloves->ID), nullptr);
    EXPECT_EQ(Held(WeaponID::GlovesUpgradeMaterial), 4);
    EXPECT_EQ(persistence->Coins().Value(), 250);
    // The stored balance has the 250 at once while the mirror waits. AddLateCoins must therefore
    // raise the mirror only, or the reward would be paid twice.
    EXPECT_EQ(PM::m_Coins(), 0);
    PM::AddLateCoins(250);
    EXPECT_EQ(PM::m_Coins(), 250);
    EXPECT_EQ(Sent("Equipment_Removed"), 1);

    auto sword = Own(WeaponID::Sword, 1, 3);
    // False withholds the reward: the stored coins stay at 250, but the removal is still
    // announced.
    PM::RemoveWeaponFromInventory(sword, false, "dissolve");
    EXPECT_EQ(persistence->Coins().Value(), 250);
    EXPECT_EQ(events["OnItemUpdate"], 2);
}

// Adds a purse for upgrades. The mirrored and the stored coins start equal at 100, so a payment
// can be checked in both, and the armour stack exists at 0 so that its refusal is about the
// amount.
class Upgrades : public Items {
protected:
    Upgrades() {
        Own(WeaponID::WeaponUpgrade, 2);
        Own(WeaponID::ArmorUpgrade, 0);
        PM::_coins = 100;
        persistence->Coins().Set(100, true);
    }
};

TEST_F(Upgrades, ARefusedUpgradeShowsWhatIsMissingAndChangesNothing) {
    auto sword = Own(WeaponID::Sword, 1, 1);
    auto helmet = Own(WeaponID::Tier1Gloves, 1, 1);
    // The refusal names the kind of material the item asks for, so these gloves are pointed at the
    // armour material to get the other wording.
    helmet->m_UpgradeMaterial = WeaponID::ArmorUpgrade;
    auto capped = Own(WeaponID::Axe, 1, 1);
    capped->m_Level = 6;  // the cap of tier 1
    struct Case {
        std::shared_ptr<PlayerItem> item;
        int material, gold;
        const char* shown;
    };
    // Each row breaks one rule only, against 2 weapon materials, no armour material and 100 coins.
    // The sword asks 3 of 2, then 101 of 100 with materials enough; the axe could pay but stands
    // at its cap.
    const Case cases[] = {
        {sword, 3, 10, "Not enough weapon upgrade materials"},
        {helmet, 1, 10, "Not enough armour upgrade materials"},
        {sword, 2, 101, "Not enough Gold"},
        {capped, 1, 10, "Max Level already reached."},
    };
    for (const Case& c : cases) {
        writes.clear();
        PM::UpgradeWeaponInInventory(c.item, c.material, c.gold);
        EXPECT_EQ(ShownError(), c.shown);
        EXPECT_EQ(writes.size(), 0u) << c.shown;
        CloseError();
    }
    EXPECT_EQ(sword->m_Level, 1);
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 2);
    EXPECT_EQ(PM::m_Coins(), 100);
    EXPECT_EQ(events["OnUpgradeConfirmed"], 0);
}

TEST_F(Upgrades, TheUpgradeThatReachesTheCapPaysItsXpAndTheNextIsRefused) {
    auto sword = Own(WeaponID::Sword, 1, 1);
    // One below the cap of 6 for tier 1. Reaching the cap is what pays the XP: the axe further
    // down goes from 1 to 2 and leaves the total at 1001.
    sword->m_Level = 5;
    PM::UpgradeWeaponInInventory(sword, 1, 30);
    EXPECT_EQ(sword->m_Level, 6);
    EXPECT_EQ(persistence->UserExp().Value(), 1001);
    EXPECT_EQ(Held(WeaponID::WeaponUpgrade), 1);
    EXPECT_EQ(PM::m_Coins(), 70);
    EXPECT_EQ(persistence->Coins().Value(), 70);
    EXPECT_EQ(events["OnUpgradeConfirmed"], 1);
    EXPECT_EQ(Sent("Equipment_Upgraded"), 1);
    PM::UpgradeWeaponInInventory(sword, 1, 30);
    EXPECT_EQ(ShownError(), "Max Level already reached.");
    EXPECT_EQ(sword->m_Level, 6);

    // The refused call took no material, so the last one is still there to pay for this upgrade.
    auto axe = Own(WeaponID::Axe, 1, 1);
    PM::UpgradeWeaponInInventory(axe, 1, 10);
    EXPECT_EQ(axe->m_Level, 2);
    EXPECT_EQ(persistence->UserExp().Value(), 1001);
}

TEST_F(Items, ATierUpIsWrittenAndKeepsTheLevel) {
    auto sword = Own(WeaponID::Sword, 1, 2);
    sword->m_Level = 4;
    PM::UpgradeWeaponTier(sword);
    EXPECT_EQ(sword->m_Tier, 3);
    EXPECT_EQ(sword->m_Level, 4);
    EXPECT_EQ(writes["Inventory"], 1);
    EXPECT_EQ(Sent("ItemFused"), 1);
}

TEST_F(Items, ATwoHandedWeaponTakesTheShieldsPlaceAndKeepsItOut) {
    auto shield = Own(WeaponID::Shield);
    auto sword = Own(WeaponID::Sword);
    auto axe = Own(WeaponID::Axe);
    PM::EquipWeaponInInventory(sword, false);
    PM::EquipWeaponInInventory(shield, false);
    EXPECT_TRUE(shield->GetActiveForActiveHero());
    // The axe needs both hands, so this one call clears the sword and the shield, and still raises
    // a single event.
    PM::EquipWeaponInInventory(axe, false);
    EXPECT_TRUE(axe->GetActiveForActiveHero());
    EXPECT_FALSE(sword->GetActiveForActiveHero());
    EXPECT_FALSE(shield->GetActiveForActiveHero());
    EXPECT_EQ(events["OnItemUpdate"], 3);

    writes.clear();
    // The other way round the shield yields: it is refused while the axe is held, with no write
    // and no event.
    PM::EquipWeaponInInventory(shield, false);
    EXPECT_EQ(ShownError(), "Can't Equip shield with 2 handed weapon");
    EXPECT_FALSE(shield->GetActiveForActiveHero());
    EXPECT_EQ(writes.size(), 0u);
    EXPECT_EQ(events["OnItemUpdate"], 3);
}

TEST_F(Items, APrimaryWeaponOfAClassTheHeroCannotUseIsRefusedOnceTheHeroTableIsLoaded) {
    auto spear = Own(WeaponID::Weapon1);
    PM::EquipWeaponInInventory(spear, true);
    EXPECT_EQ(ShownError(), "The equipped Hero can't handle this weapon");
    EXPECT_FALSE(spear->GetActiveForActiveHero());
    CloseError();
    // Without a loaded hero table the class check is skipped, and the same spear goes through.
    heroTable->CharacterConfigLoaded = false;
    PM::EquipWeaponInInventory(spear, true);
    EXPECT_TRUE(spear->GetActiveForActiveHero());
    // Both calls pass true as the flag, and even the one that succeeds raises no event, unlike the
    // equips with false in the test before.
    EXPECT_EQ(events["OnItemUpdate"], 0);
}

TEST_F(Items, EquippingArmourCompletesItsTutorialOnceAndUnequippingWrites) {
    auto gloves = Own(WeaponID::Tier1Gloves);
    PM::EquipWeaponInInventory(gloves, false);
    EXPECT_TRUE(PM::EquipGlovesTutorialCompleted());
    EXPECT_TRUE(persistence->HasCompletedEquipGlovesTutorialCompleted().Value());
    PM::EquipWeaponInInventory(gloves, false);
    EXPECT_EQ(writes["HasCompletedEquipGlovesTutorialCompleted"], 1);
    writes.clear();
    PM::UnequipWeaponInInventory(gloves, true);
    EXPECT_FALSE(gloves->GetActiveForActiveHero());
    EXPECT_EQ(writes["Inventory"], 1);
}

}  // namespace
}  // namespace game::test
