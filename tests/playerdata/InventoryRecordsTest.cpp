// The stored item, hero and talent lists: what each operation changes, and when it writes.

#include <gtest/gtest.h>

#include "heroes/characters/CharacterConfig.h"
#include "levelruns/GameManager.h"
#include "playerdata/PersistentInventory.h"
#include "playerdata/PersistentTalents.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "support/Frames.h"

namespace game {
namespace {

// The item goes in as a definition, so m_Amount is left for AddItem to set. The defaults describe
// equipment for the primary weapon slot, so a test that names just an id gets something it can
// equip and later find or take off by that slot. The shared pointer lets a test check which object
// a list hands back, not merely an equal one.
std::shared_ptr<PlayerItem> MakeItem(WeaponID id, ItemType type = ItemType::Equipment,
                                     ItemSubType subType = ItemSubType::PrimaryWeapon) {
    Item definition;
    definition.m_WeaponID = id;
    definition.m_Type = type;
    definition.m_SubType = subType;
    return std::make_shared<PlayerItem>(definition);
}

// The hero is built from defaults, without a configuration entry, and stays locked: the lookup
// test relies on Unlocked being false here.
std::shared_ptr<PlayerCharacter> MakeHero(CharacterTypes type, bool active, int level = 1) {
    auto hero = std::make_shared<PlayerCharacter>();
    hero->CharacterType = type;
    hero->Active = active;
    hero->Level = level;
    return hero;
}

// The lists stand alone, with no profile and no backend behind them. The heroes must be declared
// before the two lists that take them in their constructors, because members are built in the
// order of declaration and destroyed in reverse.
class InventoryRecords : public platform::test::EngineTest {
protected:
    PersistentCharacterInventory heroes{"CharacterInventory"};
    PersistentInventory inventory{"Inventory", heroes};
    PersistentTalents talents{"Talents", heroes};
    // A write here means that a list raised OnChange. These counters therefore show when a list
    // asks to be stored, apart from whether its values changed.
    int inventoryWrites = 0;
    int heroWrites = 0;
    int talentWrites = 0;

    InventoryRecords() {
        inventory.OnChange.Add([this](std::string) { ++inventoryWrites; });
        heroes.OnChange.Add([this](std::string) { ++heroWrites; });
        talents.OnChange.Add([this](std::string) { ++talentWrites; });
    }
};

TEST_F(InventoryRecords, AddingSetsTheAmountAndOnlyEquipmentAndConsumablesStartUnseen) {
    const std::pair<ItemType, bool> seenByType[] = {
        {ItemType::Equipment, false},     {ItemType::Consumable, false}, {ItemType::UpgradeMaterial, true},
        {ItemType::TalentToken, true},    {ItemType::Keys, true},        {ItemType::FuseMaterial, true},
        {ItemType::CharacterToken, true},
    };
    for (const auto& [type, seen] : seenByType) {
        auto item = MakeItem(WeaponID::Sword, type);
        // The flag starts at the opposite of the expected value, so a pass proves that AddItem set
        // it, in both directions, and did not merely leave it alone.
        item->Seen = !seen;
        inventory.AddItem(item, 4, false);
        EXPECT_EQ(item->Seen, seen) << static_cast<int>(type);
        EXPECT_EQ(item->m_Amount, 4);
    }
    // Seven additions with the last argument false raised nothing. The axe, added with true,
    // raises one write and makes the count 7 + 1 = 8.
    EXPECT_EQ(inventoryWrites, 0);
    inventory.AddItem(MakeItem(WeaponID::Axe), 1, true);
    EXPECT_EQ(inventoryWrites, 1);
    EXPECT_EQ(inventory.Count(), 8);
}

// The inventory does not look for duplicates when adding. Removal takes out both listings of the
// one object but leaves the third sword, which has the same WeaponID, so a WeaponID alone does not
// decide what goes.
TEST_F(InventoryRecords, TheSameObjectAddedTwiceIsListedTwiceAndRemovedTogetherById) {
    auto sword = MakeItem(WeaponID::Sword);
    inventory.AddItem(sword, 1, false);
    inventory.AddItem(sword, 1, false);
    inventory.AddItem(MakeItem(WeaponID::Sword), 1, false);
    EXPECT_EQ(inventory.Count(), 3);
    inventory.RemoveItem(sword);
    EXPECT_EQ(inventory.Count(), 1);
    EXPECT_NE(inventory.GetItem(WeaponID::Sword), sword);
    // Two listings left the list, yet the removal is a single write.
    EXPECT_EQ(inventoryWrites, 1);
}

// Two records may share a WeaponID. Passing the object raises that record, 5 + 3 = 8, while
// passing the id raises the first match, 5 + 2 = 7, and leaves the other at 8.
TEST_F(InventoryRecords, IncreaseAmountRaisesOnlyTheRecordGiven) {
    auto first = MakeItem(WeaponID::ArmorUpgrade, ItemType::UpgradeMaterial);
    auto second = MakeItem(WeaponID::ArmorUpgrade, ItemType::UpgradeMaterial);
    inventory.AddItem(first, 5, false);
    inventory.AddItem(second, 5, false);
    inventory.IncreaseAmount(second, 3, true);
    EXPECT_EQ(first->m_Amount, 5) << "one grant pays once";
    EXPECT_EQ(second->m_Amount, 8);
    inventory.IncreaseAmount(WeaponID::ArmorUpgrade, 2, false);
    EXPECT_EQ(first->m_Amount, 7) << "by id: the first record";
    EXPECT_EQ(second->m_Amount, 8);
    // An id that is not held and a null record are both ignored, and neither raises a write
    // although true is passed. The one write counted below is that of the first increase.
    inventory.IncreaseAmount(WeaponID::Mace, 2, true);
    inventory.IncreaseAmount(nullptr, 2, true);
    EXPECT_EQ(inventoryWrites, 1);
}

// An amount of 0 is a valid state: the potion can still be found by its id, so a caller has to
// check the amount and not just whether a record exists.
TEST_F(InventoryRecords, LoweringToZeroKeepsTheRecord) {
    auto potion = MakeItem(WeaponID::AttackDamagePotion, ItemType::Consumable);
    inventory.AddItem(potion, 2, false);
    inventory.DecreaseAmount(WeaponID::AttackDamagePotion, 2, true);
    EXPECT_EQ(potion->m_Amount, 0);
    EXPECT_EQ(inventory.GetItem(WeaponID::AttackDamagePotion), potion);
    EXPECT_EQ(inventoryWrites, 1);
}

// The flags on an item are kept per hero. Equipping sets the flag of the hero equipped at that
// moment, here the Monk, and leaves Brindlecove's alone.
TEST_F(InventoryRecords, EquippingSetsTheEquippedHerosFlagInPlaceAndMarksSeen) {
    heroes.AddCharacter(MakeHero(CharacterTypes::Brindlecove, false), 1, false);
    heroes.AddCharacter(MakeHero(CharacterTypes::Monk, true), 1, false);
    auto sword = MakeItem(WeaponID::Sword);
    inventory.AddItem(sword, 1, false);
    inventory.EquipItem(WeaponID::Sword);
    EXPECT_TRUE(sword->Seen);
    EXPECT_TRUE(sword->GetActiveForSpecificHero(CharacterTypes::Monk));
    EXPECT_FALSE(sword->GetActiveForSpecificHero(CharacterTypes::Brindlecove));
    // The Monk's entry is expected at index 3 after the change as well. An implementation that
    // removed the entry and appended a new one would fail here and alter the order in the stored
    // text.
    EXPECT_EQ((*sword->CharacterActive)[3].Character, CharacterTypes::Monk) << "the entry keeps its place";
    EXPECT_EQ(inventory.GetEquippedItems(), std::vector{sword});
    EXPECT_EQ(inventory.GetItemOfSubtype(ItemSubType::PrimaryWeapon), sword);

    heroes.EquipCharacter(CharacterTypes::Brindlecove);
    EXPECT_TRUE(inventory.GetEquippedItems().empty()) << "each hero has his own flags";
    inventory.EquipItem(sword);
    // Asking for a named hero does not depend on who is equipped: Brindlecove is, and the Monk's
    // sword is still found.
    EXPECT_EQ(inventory.GetEquippedItemsForCharacter(CharacterTypes::Monk), std::vector{sword});
    // Taking off by slot acts on the equipped hero, so the Monk keeps his flag. The overload below
    // names its hero and can clear the flag of one who is not equipped.
    inventory.UnEquipItem(ItemSubType::PrimaryWeapon, true);
    EXPECT_FALSE(sword->GetActiveForSpecificHero(CharacterTypes::Brindlecove));
    EXPECT_TRUE(sword->GetActiveForSpecificHero(CharacterTypes::Monk));
    inventory.UnEquipItem(sword, CharacterTypes::Monk, false);
    EXPECT_FALSE(sword->GetActiveForAnyHero());
    // The two EquipItem calls and the first UnEquipItem make three; the last call passed false.
    EXPECT_EQ(inventoryWrites, 3);
}

// Equipping an object that was never added marks it seen and still raises a write, but sets no
// hero's flag.
TEST_F(InventoryRecords, AnItemOutsideTheListIsOnlyMarkedSeenAndWithoutHeroesHeroZeroIsMeant) {
    auto stranger = MakeItem(WeaponID::Axe);
    stranger->Seen = false;
    inventory.EquipItem(stranger);
    EXPECT_TRUE(stranger->Seen);
    EXPECT_FALSE(stranger->GetActiveForAnyHero());
    EXPECT_EQ(inventoryWrites, 1);

    auto axe = MakeItem(WeaponID::Axe);
    inventory.AddItem(axe, 1, false);
    inventory.EquipItem(axe);
    // With an empty hero list the flag goes to Brindlecove, the hero numbered 0. GetEquippedItems
    // asks for a real equipped hero instead, finds none and returns nothing, so the two answers
    // differ until a hero is stored.
    EXPECT_TRUE(axe->GetActiveForSpecificHero(CharacterTypes::Brindlecove));
    EXPECT_TRUE(inventory.GetEquippedItems().empty()) << "no hero record, so no equipped hero";
}

// The axe keeps level 4 through its tier and then rises to 5. The Monk falls from 7 to 1 with his
// tier and then rises to 2. The order of the calls matters: raising the hero's level first would
// lose that level.
TEST_F(InventoryRecords, TiersKeepAnItemsLevelButSetAHerosLevelBackToOne) {
    auto axe = MakeItem(WeaponID::Axe);
    axe->m_Level = 4;
    inventory.AddItem(axe, 1, false);
    inventory.IncreaseTier(axe);
    inventory.IncreaseLevel(axe);
    EXPECT_EQ(axe->m_Level, 5);
    EXPECT_EQ(axe->m_Tier, 1);
    auto monk = MakeHero(CharacterTypes::Monk, true, 7);
    heroes.AddCharacter(monk, 1, true);
    heroes.IncreaseTier(monk);
    heroes.IncreaseLevel(CharacterTypes::Monk);
    EXPECT_EQ(monk->Tier, 1);
    EXPECT_EQ(monk->Level, 2);
    // Adding with true, the tier and the level are one write each.
    EXPECT_EQ(heroWrites, 3);
}

TEST_F(InventoryRecords, HeroLookupsTellAMissingHeroFromALockedOne) {
    // This object is never added. It shows below that UnlockCharacter looks up the held record by
    // type and changes that one, not the object passed in.
    auto copy = MakeHero(CharacterTypes::Warrior, false);
    heroes.AddCharacter(MakeHero(CharacterTypes::Warrior, false), 1, false);
    EXPECT_TRUE(heroes.HasCharacter(CharacterTypes::Warrior));
    EXPECT_FALSE(heroes.IsCharacterUnlocked(CharacterTypes::Warrior));
    EXPECT_FALSE(heroes.HasCharacter(CharacterTypes::Samoan));
    EXPECT_FALSE(heroes.IsCharacterUnlocked(CharacterTypes::Samoan));
    heroes.UnlockCharacter(copy, true);  // another object of that type
    EXPECT_TRUE(heroes.IsCharacterUnlocked(CharacterTypes::Warrior));
    EXPECT_FALSE(copy->Unlocked);
    // Unlocking a hero who is not held adds no record and raises no write, so the count stays at
    // the one real unlock.
    heroes.UnlockCharacter(CharacterTypes::Samoan, true);
    EXPECT_EQ(heroWrites, 1);
    EXPECT_FALSE(heroes.GetEquippedCharacter());
}

// Merely having a GameManager changes nothing: the Active flag still decides. Once
// CharacterTestLevel is set, TestCharacterType wins, and the hero is still taken from the list.
TEST_F(InventoryRecords, TheTryOutLevelEquipsItsHeroWhateverTheFlagsSay) {
    heroes.AddCharacter(MakeHero(CharacterTypes::Brindlecove, true), 1, false);
    heroes.AddCharacter(MakeHero(CharacterTypes::Samoan, false), 1, false);
    auto run = platform::Object::Create("GameManager")->Add<GameManager>();
    EXPECT_EQ(heroes.GetEquippedCharacter()->CharacterType, CharacterTypes::Brindlecove);
    run->CharacterTestLevel = true;
    run->TestCharacterType = CharacterTypes::Samoan;
    EXPECT_EQ(heroes.GetEquippedCharacter()->CharacterType, CharacterTypes::Samoan);
}

TEST_F(InventoryRecords, TalentsAreHeldByIdentityAndLevelledPerHero) {
    heroes.AddCharacter(MakeHero(CharacterTypes::Brindlecove, true), 1, false);
    heroes.AddCharacter(MakeHero(CharacterTypes::Bruiser, false), 1, false);
    Talent definition;
    definition.m_Type = TalentIds::Health;
    auto health = std::make_shared<PlayerTalent>(definition);
    auto damage = std::make_shared<PlayerTalent>(Talent{.m_Type = TalentIds::Damage});
    // Unlike the inventory, this list drops an object it already holds, so three entries give two
    // records. The check is on the object and not the kind, as the next addition shows.
    talents.AddTalents({health, damage, health}, false);
    EXPECT_EQ(talents.Count(), 2);
    talents.AddTalent(std::make_shared<PlayerTalent>(definition));
    EXPECT_EQ(talents.Count(), 3) << "a new object of a held kind is another record";
    EXPECT_EQ(talents.GetTalent(TalentIds::Health), health);

    talents.UpgradeTalent(health, false);
    talents.UpgradeTalent(health, true);
    heroes.EquipCharacter(CharacterTypes::Bruiser);
    talents.UpgradeTalent(health, true);
    // The reset reaches just the equipped hero, the Bruiser, whose one level returns to 0.
    // Brindlecove's two upgrades survive.
    talents.ResetAll();
    EXPECT_EQ(health->GetLevelForHero(CharacterTypes::Bruiser), 0);
    heroes.EquipCharacter(CharacterTypes::Brindlecove);
    EXPECT_EQ(health->GetLevelForHero(CharacterTypes::Brindlecove), 2) << "the other hero keeps his levels";
    // AddTalent, the two upgrades passed true and ResetAll make four.
    EXPECT_EQ(talentWrites, 4);
}

// The configured MaxFatigue of 20 is both the starting value and the upper bound.
TEST_F(InventoryRecords, ANewHeroRecordStartsFullAndItsEnergyStaysWithinBounds) {
    auto table = platform::Object::Create("CharacterConfig")->Add<CharacterConfig>();
    auto definition = std::make_shared<CharacterConfigData>();
    definition->CharcterType = CharacterTypes::Monk;
    definition->MaxFatigue = 20;
    table->CharacterConfigs.push_back(definition);

    PlayerCharacter monk(*definition);
    EXPECT_EQ(monk.CharacterType, CharacterTypes::Monk);
    EXPECT_EQ(monk.FatigueStatus, 20);
    EXPECT_FALSE(monk.Active || monk.Unlocked);
    // 36 characters is the length of a UUID in its text form with hyphens.
    EXPECT_EQ(monk.ID.size(), 36u);
    EXPECT_EQ(monk.LastEnergyRegain, platform::DateTime::Now().ToString(PlayerCharacter::RegainPattern));

    int raised = 0;
    // Comparing the pointer counts an event only if it hands over this very hero.
    monk.OnValueChanged.Add([&](PlayerCharacter* hero) { raised += hero == &monk; });
    // Energy stops at both ends: 20 - 25 gives 0 and not -5, then 0 + 7 gives 7, and 7 + 70 stops
    // at 20.
    monk.RemovePointsFromFatigue(25);
    EXPECT_EQ(monk.FatigueStatus, 0);
    monk.AddToFatigue(7);
    EXPECT_EQ(monk.FatigueStatus, 7);
    monk.AddToFatigue(70);
    EXPECT_EQ(monk.FatigueStatus, 20);
    EXPECT_EQ(raised, 2) << "adding raises the event, removing does not";

    PlayerCharacter stored;
    // Reading the time of a record without one also fills in the field, so the second read returns
    // the same moment and not a later one.
    const platform::DateTime regained = stored.LastEnergyRegainedTime();
    EXPECT_FALSE(stored.LastEnergyRegain.empty()) << "an empty regain time becomes now";
    EXPECT_EQ(stored.LastEnergyRegainedTime(), regained);
    // Text that is present but unreadable throws instead of becoming now: a plain word, another
    // order of the date parts, and the right layout with a month 13 and a day 45.
    for (const char* unreadable : {"yesterday", "2026-12-18 13:00:00", "13/45/2026 13:00:00"}) {
        stored.LastEnergyRegain = unreadable;
        EXPECT_THROW(stored.LastEnergyRegainedTime(), std::runtime_error) << unreadable;
    }
}

// Items and talents hold no link to a hero list; they reach the equipped hero through
// ProfileManager. That is why the profile's own lists are used here and not those of the fixture.
TEST_F(InventoryRecords, OwnedRecordsAskThePublishedProfileForTheEquippedHero) {
    auto sword = MakeItem(WeaponID::Sword);
    Talent definition;
    auto talent = std::make_shared<PlayerTalent>(definition);
    EXPECT_FALSE(sword->GetActiveForActiveHero()) << "no profile published";
    EXPECT_EQ(talent->GetLevelForActiveHero(), 0);

    auto profile = std::make_shared<PlayFabPlayerPersistence>();
    ProfileManager::PlayerPersistence = profile;
    EXPECT_FALSE(sword->GetActiveForActiveHero()) << "no hero stored";
    profile->CharacterInventory().AddCharacter(MakeHero(CharacterTypes::Brindlecove, true), 1, false);
    profile->CharacterInventory().AddCharacter(MakeHero(CharacterTypes::Samoan, false), 1, false);
    profile->Inventory().AddItem(sword, 1, false);
    profile->Inventory().EquipItem(sword);
    profile->Talents().AddTalent(talent);
    profile->Talents().UpgradeTalent(talent, false);
    EXPECT_TRUE(sword->GetActiveForActiveHero());
    EXPECT_FALSE(sword->GetActiveForAnyOtherHeroThenEquipped());
    EXPECT_EQ(talent->GetLevelForActiveHero(), 1);
    profile->CharacterInventory().EquipCharacter(CharacterTypes::Samoan);
    EXPECT_FALSE(sword->GetActiveForActiveHero());
    // The sword did not change. Brindlecove wears it and was the equipped hero before, so it
    // counts as worn by another hero only after the switch to the Samoan.
    EXPECT_TRUE(sword->GetActiveForAnyOtherHeroThenEquipped());
    EXPECT_EQ(talent->GetLevelForActiveHero(), 0);
    // The pointer is static and outlives the test; left set, it would give later tests this
    // profile and its heroes.
    ProfileManager::PlayerPersistence.reset();
}

}  // namespace
}  // namespace game
