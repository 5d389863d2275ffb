// The starting balances, the starter kit, and bringing stored heroes, items and talents of earlier forms up to
// date.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "playerdata/ProfileManagerFixture.h"

namespace game::test {
namespace {

using PM = ProfileManager;

// Each test runs against a real profile whose record writes are counted from construction, so a
// check can cover both the resulting data and how often it was stored. Tests that need data of an
// earlier form first put it into the records in memory, then call the matching set-up step and
// inspect the same objects.
class StarterKit : public ProfileRules {
protected:
    StarterKit() { CountWrites(); }

    /// The three start-up steps for a profile with the tables loaded.
    void SetUpProfile() {
        PM::CreateStarterInventory();
        PM::SetUpCharacters();
        PM::SetUpItemEquipLists();
        PM::SetUpTalents();
    }

    /// Restarts the services with one players' configuration key and activates it.
    void Tune(const std::string& key, const std::string& text) {
        namespace services = platform::services;
        // An output stream does not create missing folders, so the directory has to exist before
        // the key's file is opened.
        std::filesystem::create_directories(folder.File("tuning"));
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before the services start and read the folder.
        std::ofstream(folder.File("tuning") + "/" + key + ".json") << text;
        services::Shutdown();
        services::ServiceSettings settings;
        settings.dataDir = folder.File("data");
        settings.tuning = folder.File("tuning");
        settings.deviceId = kDevice;
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // its own checks.
        ASSERT_TRUE(services::Start(settings));
        bool fetched = false, activated = false;
        // Fetching and activating are separate asynchronous steps. The fetch is waited for first,
        // so that activation has the new values to put in force. Both callbacks write to locals of
        // this function, which is why it waits here instead of returning at once.
        services::Firebase().FetchAsync(platform::TimeSpan(), [&](auto) { fetched = true; });
        RunUntil([&] { return fetched; }, 600);
        services::Firebase().ActivateAsync([&](bool) { activated = true; });
        RunUntil([&] { return activated; }, 600);
        ASSERT_TRUE(activated);
    }

    // The store shares the returned object, so a test can age it after adding it and later read
    // the result through the same pointer. Passing false keeps the addition out of the write
    // counts.
    std::shared_ptr<PlayerTalent> OwnTalent(TalentIds id) {
        Talent definition;
        definition.m_Type = id;
        auto talent = std::make_shared<PlayerTalent>(definition);
        persistence->Talents().AddTalents({talent}, false);
        return talent;
    }
};

TEST_F(StarterKit, ANewPlayerGetsTheKitOneHeroPerDefinitionAndEveryTalent) {
    SetUpProfile();
    PersistentInventory& inventory = persistence->Inventory();
    for (WeaponID id :
         {WeaponID::WeaponUpgrade, WeaponID::ArmorUpgrade, WeaponID::SecondaryWeaponUpgradeMaterial,
          WeaponID::GlovesUpgradeMaterial, WeaponID::LegsUpgradeMaterial, WeaponID::JewelryUpgradeMaterial})
        EXPECT_EQ(Held(id), 2) << static_cast<int>(id);
    // Hero upgrade material is left out of the kit, unlike the six item materials above.
    EXPECT_EQ(Held(WeaponID::CharacterUpgradeMaterial), 0);
    EXPECT_EQ(Held(WeaponID::TalentToken), 1);
    EXPECT_EQ(inventory.Count(), 10);
    auto club = inventory.GetItem(WeaponID::Club);
    EXPECT_EQ(club->m_Tier, 1);
    // Holding an item and wearing it are separate: the club is equipped for the starting hero,
    // while the sword is only held.
    EXPECT_TRUE(club->GetActiveForSpecificHero(CharacterTypes::Brindlecove));
    EXPECT_FALSE(inventory.GetItem(WeaponID::Sword)->GetActiveForAnyHero());

    auto& heroes = persistence->CharacterInventory().GetAllPlayerCharacters();
    ASSERT_EQ(heroes.size(), 3u);
    for (const auto& hero : heroes) {
        EXPECT_EQ(hero->Level, 1);
        EXPECT_EQ(hero->Tier, 1);
        EXPECT_EQ(hero->FatigueStatus, 20);
        // Only the starting hero is both unlocked and active; the others exist as locked records
        // from the start.
        const bool first = hero->CharacterType == CharacterTypes::Brindlecove;
        EXPECT_EQ(hero->Unlocked, first);
        EXPECT_EQ(hero->Active, first);
    }
    auto& talents = persistence->Talents().GetAllTalents();
    ASSERT_EQ(talents.size(), 3u);
    for (const auto& talent : talents) {
        ASSERT_TRUE(talent->LevelForCharacter);
        // The list has an entry for each of six character values, although only three heroes are
        // defined, so its length must not be taken from the owned heroes.
        EXPECT_EQ(talent->LevelForCharacter->size(), 6u);
        for (const auto& entry : *talent->LevelForCharacter) EXPECT_EQ(entry.Level, 0);
    }
    // Each step gathers its additions and stores its record once, however many entries it adds.
    EXPECT_EQ(writes["Inventory"], 1);
    EXPECT_EQ(writes["CharacterInventory"], 1);
    EXPECT_EQ(writes["Talents"], 1);
}

TEST_F(StarterKit, ACurrentProfileIsWrittenByNoneOfTheSteps) {
    SetUpProfile();
    // Forgetting the first pass leaves only the second pass's writes. Checking that the whole
    // collection is empty covers every record, not just the three the set-up normally stores.
    writes.clear();
    SetUpProfile();
    EXPECT_EQ(writes.size(), 0u);
    EXPECT_EQ(persistence->Inventory().Count(), 10);
    EXPECT_EQ(persistence->CharacterInventory().Count(), 3);
}

TEST_F(StarterKit, HeroesWithoutAnEnergyTimeOrTierAreRepairedAndMissingHeroesAdded) {
    auto first = std::make_shared<PlayerCharacter>();
    first->CharacterType = CharacterTypes::Brindlecove;
    first->Active = true;
    first->Unlocked = true;
    first->Level = 4;
    // The hero goes in without a write, so the single write expected at the end belongs to the
    // set-up step alone.
    persistence->CharacterInventory().AddCharacter(first, 1, false);
    PM::SetUpCharacters();
    EXPECT_EQ(first->FatigueStatus, 20);
    EXPECT_FALSE(first->LastEnergyRegain.empty());
    // The repair fills in what is missing and must not touch progress: level 4 survives, while
    // energy, its time and the tier are set. One write covers both the repair and the two added
    // heroes.
    EXPECT_EQ(first->Level, 4);
    EXPECT_EQ(persistence->CharacterInventory().Count(), 3);
    for (const auto& hero : persistence->CharacterInventory().GetAllPlayerCharacters()) EXPECT_EQ(hero->Tier, 1);
    EXPECT_EQ(writes["CharacterInventory"], 1);
}

TEST_F(StarterKit, ItemsOfTheSingleEquipFlagGiveThatFlagToTheActiveHero) {
    OwnHeroes(CharacterTypes::Warrior);
    auto sword = Own(WeaponID::Sword);
    auto shield = Own(WeaponID::Shield);
    // Two incomplete forms are built here: the sword has no list at all, the shield has a list
    // without entries. Both must end up with six entries, but only the sword has an old flag to
    // hand on.
    sword->CharacterActive.reset();
    sword->Active = true;
    shield->CharacterActive->clear();
    PM::SetUpItemEquipLists();
    for (const auto& item : {sword, shield}) EXPECT_EQ(item->CharacterActive->size(), 6u);
    EXPECT_TRUE(sword->GetActiveForSpecificHero(CharacterTypes::Warrior));
    EXPECT_FALSE(sword->GetActiveForSpecificHero(CharacterTypes::Brindlecove));
    EXPECT_FALSE(shield->GetActiveForAnyHero());
    // The conversion changes the items in memory only; nothing is stored until something else
    // writes the inventory.
    EXPECT_EQ(writes["Inventory"], 0);
}

TEST_F(StarterKit, OnlyTheFirstItemDecidesWhetherEquipListsAreCompleted) {
    OwnHeroes(CharacterTypes::Warrior);
    auto current = Own(WeaponID::Sword);
    auto partial = Own(WeaponID::Shield);
    // The second item has two of six entries, but the complete list on the first item ends the
    // check early, so it stays at two.
    partial->CharacterActive->resize(2);
    PM::SetUpItemEquipLists();
    EXPECT_EQ(partial->CharacterActive->size(), 2u);

    // Once the first item is short as well, the step goes through the entire inventory: the lists
    // grow from three and two entries to six each.
    current->CharacterActive->resize(3);
    PM::SetUpItemEquipLists();
    EXPECT_EQ(current->CharacterActive->size(), 6u);
    EXPECT_EQ(partial->CharacterActive->size(), 6u);
    EXPECT_EQ(partial->CharacterActive->back().Character, CharacterTypes::UNDEFINED);
}

// The refund adds up the active hero's levels over all nine talents, here 2 + 1 = 3, and pays the
// cost rows 0 to 3 inclusive: 100 + 200 + 300 + 400 = 1000. Row 4 is configured but must not be
// paid. Duplicate talent types do not matter to the sum, and they are kept.
TEST_F(StarterKit, NineOldTalentsAreRefundedForLevelsZeroToTheirTotalAndReset) {
    OwnHeroes(CharacterTypes::Brindlecove);
    for (int i = 0; i < 9; ++i) OwnTalent(i == 0 ? TalentIds::Health : TalentIds::CritChance);
    auto& owned = persistence->Talents().GetAllTalents();
    (*owned[0]->LevelForCharacter)[0].Level = 2;
    (*owned[1]->LevelForCharacter)[0].Level = 1;
    (*owned[2]->LevelForCharacter)[1].Level = 5;  // another hero's level is neither refunded nor reset
    // The costs must be active before the talents are set up, because the refund is worked out
    // during that step.
    Tune("UpgradeTalentCostConfig",
         R"({"0":{"GoldCost":100},"1":{"GoldCost":200},"2":{"GoldCost":300},"3":{"GoldCost":400},)"
         R"("4":{"GoldCost":500}})");
    PM::SetUpTalents();
    EXPECT_EQ(persistence->Coins().Value(), 100 + 200 + 300 + 400);
    EXPECT_EQ(PM::m_Coins(), 1000);
    EXPECT_EQ(persistence->Talents().Count(), 11);  // the nine kept, Damage and Recover added
    EXPECT_EQ(owned[0]->GetLevelForHero(CharacterTypes::Brindlecove), 0);
    EXPECT_EQ(owned[2]->GetLevelForHero(CharacterTypes::Bruiser), 5);
}

TEST_F(StarterKit, SingleLevelTalentsBecomeTheFirstHerosLevelsAndMilestonesReset) {
    OwnHeroes(CharacterTypes::Brindlecove);
    auto health = OwnTalent(TalentIds::Health);
    auto damage = OwnTalent(TalentIds::Damage);
    // An absent list marks a talent of the single-level form; its one number then has to move to
    // the first hero, leaving the other heroes at 0.
    health->LevelForCharacter.reset();
    health->m_Level = 3;
    damage->LevelForCharacter.reset();
    damage->m_Level = 1;
    // Level 1 gets three completed arenas and one claimed reward, so that the reset has both to
    // clear. These two calls account for two of the three writes expected below, and the reset for
    // the third.
    persistence->SavedBestRuns().PlayerSaveBestRun(1, 3, {});
    persistence->SavedBestRuns().SaveClaimedReward(1, 2, true);
    PM::SetUpTalents();
    EXPECT_EQ(health->GetLevelForHero(CharacterTypes::Brindlecove), 3);
    EXPECT_EQ(health->GetLevelForHero(CharacterTypes::Warrior), 0);
    EXPECT_EQ(damage->GetLevelForHero(CharacterTypes::Brindlecove), 1);
    EXPECT_EQ(health->LevelForCharacter->size(), 6u);
    EXPECT_EQ(writes["Talents"], 1);
    // The run's record itself stays in the list; only its progress and its claims are emptied.
    const auto& run = persistence->SavedBestRuns().Value().BestRun.levelRuns->front();
    EXPECT_EQ(run->arenasCompleted, 0);
    EXPECT_TRUE(run->ClaimedrewardsList->empty());
    EXPECT_EQ(writes["SavedBestRuns"], 3);
}

TEST_F(StarterKit, AStartDuringTheFirstRunTutorialResetsTheBalances) {
    // Stored and in-memory coins are both set away from the starting value, so the checks show
    // that both are overwritten and not merely left at a default.
    persistence->Coins().Set(800, true);
    PM::_coins = 800;
    persistence->Energy().Set(3, true);
    PM::CreatePlayerData();
    EXPECT_EQ(persistence->Coins().Value(), 500);
    EXPECT_EQ(PM::m_Coins(), 500);
    EXPECT_EQ(PM::m_Gems(), 100);
    EXPECT_EQ(persistence->Energy().Value(), 30);
    // The stored energy is refilled to 30, but this step does not carry it over to the in-memory
    // value, which still reads 0.
    EXPECT_EQ(PM::m_Energy(), 0);
    EXPECT_EQ(persistence->DisplayName().Value(), "Temp");
    EXPECT_EQ(persistence->DailyReviveAds().Value(), 3);
    // The claim time depends on the clock, so only its format is checked: it must parse with the
    // device pattern.
    EXPECT_TRUE(
        platform::DateTime::ParseExact(persistence->LoginRewardClaimedTime().Value(), PM::DeviceDateTimePattern));
    EXPECT_EQ(writes["UserLevel"], 0);
    EXPECT_EQ(Sent("HardMode"), 1);
}

}  // namespace
}  // namespace game::test
