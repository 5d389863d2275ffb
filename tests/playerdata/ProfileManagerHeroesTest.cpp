// Levelling, prestige, choosing and unlocking heroes, and talent upgrades and resets through the profile.

#include <gtest/gtest.h>

#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;

// Drives hero progress through ProfileManager's static calls and checks each result where it must
// arrive: the stored records, the mirrored coins, the write counts, the raised events and the
// error pop-up. The constructor prepares the state the tests start from, with Brindlecove as the
// hero in play. Tests then change single hero records through HeroOf before calling the profile,
// and refusals are checked by their message and by balances that did not move.
class Heroes : public ProfileRules {
protected:
    Heroes() {
        CountWrites();
        CountEvents();
        OwnHeroes(CharacterTypes::Brindlecove);
        Own(WeaponID::CharacterUpgradeMaterial, 10);
        Own(WeaponID::TalentToken, 0);
        PM::_coins = 1000;
    }
    std::shared_ptr<PlayerCharacter> HeroOf(CharacterTypes type) {
        return persistence->CharacterInventory().GetItem(type);
    }
};

TEST_F(Heroes, AHeroLevelsUpToTenAndPaysTheXpOfItsTier) {
    auto hero = HeroOf(CharacterTypes::Warrior);
    // One level below the cap of 10, so the first call reaches it and the second must be refused.
    hero->Level = 9;
    hero->Tier = 2;
    PM::UpgradeCharacterInInventory(CharacterTypes::Warrior, 3, 100);
    EXPECT_EQ(hero->Level, 10);
    EXPECT_EQ(persistence->UserExp().Value(), 21);  // 21.8 cut to a whole number
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 7);
    EXPECT_EQ(PM::m_Coins(), 900);
    EXPECT_EQ(writes["CharacterInventory"], 1);
    EXPECT_EQ(events["OnUpgradeConfirmed"], 1);
    // Seven crystals and 900 coins would still cover the price, so the cap alone can refuse this
    // call.
    PM::UpgradeCharacterInInventory(CharacterTypes::Warrior, 3, 100);
    EXPECT_EQ(ShownError(), "Max Level already reached.");
    EXPECT_EQ(hero->Level, 10);
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 7);
}

TEST_F(Heroes, APrestigeTakesTheXpOfTheTierItLeavesAndStopsAtSix) {
    auto hero = HeroOf(CharacterTypes::Samoan);
    // Tier 5 is the last one that can be left: the call moves it to 6 and sends the level from 7
    // back to 1, and the 500 XP is what tier 5 pays.
    hero->Tier = 5;
    hero->Level = 7;
    PM::UpgradeCharacterTierInInventory(CharacterTypes::Samoan, 1, 0);
    EXPECT_EQ(hero->Tier, 6);
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(persistence->UserExp().Value(), 500);
    EXPECT_EQ(Sent("UpgradeCharacterTier"), 1);
    PM::UpgradeCharacterTierInInventory(CharacterTypes::Samoan, 1, 0);
    EXPECT_EQ(ShownError(), "Max Level already reached.");
    EXPECT_EQ(hero->Tier, 6);
}

TEST_F(Heroes, AHeroUpgradeShortOfCrystalsOrGoldChangesNothing) {
    auto hero = HeroOf(CharacterTypes::Brindlecove);
    // Each row fails exactly one check against 10 crystals and 1000 coins: 11 crystals is one more
    // than held with gold to spare, and 1001 gold is one more than held with crystals to spare.
    for (auto [material, gold, shown] :
         {std::tuple{11, 10, "Not enough Character upgrade crystals"}, std::tuple{1, 1001, "Not enough Gold"}}) {
        writes.clear();
        PM::UpgradeCharacterInInventory(CharacterTypes::Brindlecove, material, gold);
        EXPECT_EQ(ShownError(), std::string(shown));
        EXPECT_EQ(writes.size(), 0u);
        CloseError();
    }
    EXPECT_EQ(hero->Level, 1);
}

TEST_F(Heroes, ChoosingAHeroDropsAPrimaryWeaponItCannotUse) {
    auto axe = Own(WeaponID::Axe);
    auto shield = Own(WeaponID::Shield);
    persistence->Inventory().EquipItem(axe);
    persistence->Inventory().EquipItem(shield);
    // Both items are marked active for Samoan by hand, past the equip call, so that the hero
    // change finds an axe to drop.
    for (const auto& item : {axe, shield}) {
        for (auto& entry : *item->CharacterActive)
            if (entry.Character == CharacterTypes::Samoan) entry.Active = true;
    }
    PM::EquipCharacterInventory(CharacterTypes::Samoan, false);
    EXPECT_TRUE(HeroOf(CharacterTypes::Samoan)->Active);
    EXPECT_FALSE(HeroOf(CharacterTypes::Brindlecove)->Active);
    // The axe loses its mark for Samoan alone and keeps it for Brindlecove, since items hold one
    // mark per hero; the shield is no primary weapon and stays.
    EXPECT_FALSE(axe->GetActiveForSpecificHero(CharacterTypes::Samoan));
    EXPECT_TRUE(shield->GetActiveForSpecificHero(CharacterTypes::Samoan));
    EXPECT_TRUE(axe->GetActiveForSpecificHero(CharacterTypes::Brindlecove));
    EXPECT_EQ(events["OnItemUpdate"], 1);
    EXPECT_EQ(Sent("EquipCharacter"), 1);
}

TEST_F(Heroes, AnUnlockedHeroBecomesActiveWithItsDisplayWeaponAndFiveTokens) {
    for (auto [type, weapon, tier] : {std::tuple{CharacterTypes::Samoan, WeaponID::Weapon1, 1},
                                      std::tuple{CharacterTypes::Warrior, WeaponID::Axe, 2}}) {
        // Taken anew on each pass, as the tokens add up: 0 to 5 for Samoan, then 5 to 10 for
        // Warrior.
        const int tokens = Held(WeaponID::TalentToken);
        PM::UnlockCharacter(type, false);
        auto hero = HeroOf(type);
        EXPECT_TRUE(hero->Unlocked);
        EXPECT_TRUE(hero->Active);
        auto given = persistence->Inventory().GetItem(weapon);
        ASSERT_NE(given, nullptr);
        EXPECT_EQ(given->m_Tier, tier);
        EXPECT_TRUE(given->GetActiveForSpecificHero(type));
        EXPECT_EQ(Held(WeaponID::TalentToken), tokens + 5);
    }
    EXPECT_EQ(Sent("UnlockedCharacter"), 2);
    // The free debug route makes the hero active too but sends no unlock event, so the count stays
    // at the two from the loop.
    PM::DebugUnlockCharacterForFree(CharacterTypes::Brindlecove, false);
    EXPECT_TRUE(HeroOf(CharacterTypes::Brindlecove)->Active);
    EXPECT_EQ(Sent("UnlockedCharacter"), 2);
}

TEST_F(Heroes, TokenAndGemUnlocksCheckTheirPriceFirst) {
    auto entry = std::make_shared<PurchasableItem>();
    entry->CharacterType = CharacterTypes::Samoan;
    entry->CharacterTokenPrice = CharacterToken{WeaponID::MaoriToken, 5};
    entry->gemCost = 80;
    entry->productName = "samoan";
    // The shop sells Samoan only, so the Warrior call further down finds no entry and is answered
    // like a shortage of tokens.
    shop->gamePurchases = {entry};

    PM::UnlockCharacterWithToken(CharacterTypes::Samoan, true);
    EXPECT_EQ(ShownError(), "Not enough Character Tokens");
    CloseError();
    PM::_gems = 500;  // the mirror does not count: the stored balance decides
    PM::UnlockCharacterWithGems(CharacterTypes::Samoan, true);
    EXPECT_EQ(ShownError(), "Not enough Gems!");
    CloseError();
    EXPECT_FALSE(HeroOf(CharacterTypes::Samoan)->Unlocked);
    PM::UnlockCharacterWithToken(CharacterTypes::Warrior, true);
    EXPECT_EQ(ShownError(), "Not enough Character Tokens");
    CloseError();

    Own(WeaponID::MaoriToken, 6);
    PM::UnlockCharacterWithToken(CharacterTypes::Samoan, true);
    EXPECT_TRUE(HeroOf(CharacterTypes::Samoan)->Unlocked);
    EXPECT_EQ(Held(WeaponID::MaoriToken), 1);

    // Exactly the price: an equal balance must be enough, and 80 - 80 leaves 0.
    persistence->Gems().Set(80, true);
    PM::UnlockCharacterWithGems(CharacterTypes::Samoan, true);
    EXPECT_EQ(persistence->Gems().Value(), 0);
    EXPECT_EQ(Sent("fb_mobile_spent_credits"), 1);
}

TEST_F(Heroes, TheLastTalentTokenPaysForOneLevelAndTheNextTryIsRefused) {
    PM::SetUpTalents();
    persistence->Inventory().IncreaseAmount(WeaponID::TalentToken, 1, false);
    PM::UpgradeSpecificTalentInInventory(40, TalentIds::Damage, true);
    auto damage = persistence->Talents().GetTalent(TalentIds::Damage);
    EXPECT_EQ(damage->GetLevelForHero(CharacterTypes::Brindlecove), 1);
    EXPECT_TRUE(damage->JustUpgraded);
    EXPECT_EQ(Held(WeaponID::TalentToken), 0);
    EXPECT_EQ(PM::m_Coins(), 960);
    EXPECT_TRUE(PM::TalentUpgradeTutorialCompleted());
    EXPECT_EQ(events["OnTalentUpdate"], 1);
    // 960 coins would pay the 40 again; the token stack at 0 is the reason for the refusal.
    PM::UpgradeSpecificTalentInInventory(40, TalentIds::Damage, true);
    EXPECT_EQ(ShownError(), "No Talent Tokens");
    EXPECT_EQ(damage->GetLevelForHero(CharacterTypes::Brindlecove), 1);
    EXPECT_EQ(PM::m_Coins(), 960);
}

TEST_F(Heroes, AResetRefundsTheActiveHerosLevelsAsTokensForGems) {
    PM::SetUpTalents();
    for (const auto& talent : persistence->Talents().GetAllTalents()) {
        // Every hero gets the same levels, so a reset that reached beyond the active hero would
        // show in Warrior's.
        for (auto& entry : *talent->LevelForCharacter) entry.Level = 4;
    }
    PM::ResetTalentPoints();  // no gems: nothing at all
    EXPECT_EQ(Held(WeaponID::TalentToken), 0);
    persistence->Gems().Set(60, true);
    PM::ResetTalentPoints();
    // The reset costs 50 gems, 60 - 50 = 10. At one token per level, the 12 tokens are 4 levels
    // from each of three talents.
    EXPECT_EQ(persistence->Gems().Value(), 10);
    EXPECT_EQ(Held(WeaponID::TalentToken), 12);
    for (const auto& talent : persistence->Talents().GetAllTalents()) {
        EXPECT_EQ(talent->GetLevelForHero(CharacterTypes::Brindlecove), 0);
        EXPECT_EQ(talent->GetLevelForHero(CharacterTypes::Warrior), 4);
    }
}

}  // namespace
}  // namespace game::test
