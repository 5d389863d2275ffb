// Loot rolls on a fixed seed: the drop tables' odds over many draws, the chance edges, item tiers, the run's item
// cap, the running loot with its saved mirror, and the equipped potion's boosts.

#include <map>

#include <gtest/gtest.h>

#include "combat/enemies/EnemyConfig.h"
#include "content/economy/RunLoot.h"
#include "economy/consumables/ConsumableManager.h"
#include "economy/drops/ItemDropEffect.h"
#include "economy/drops/ItemDropVisualObjectManager.h"
#include "economy/loot/InGameUILootManager.h"
#include "economy/loot/LootManager.h"
#include "economy/rewards/RewardWrapper.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayFabPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/NumberCounter.h"
#include "support/Frames.h"

namespace game::test {
namespace {

using platform::Object;

// Rolls loot from small drop tables on a fixed seed and follows it into the run. A roll picks a
// table by weighted pointer and then an entry by weight; gold and materials have chances of their
// own. SaveInGameLoot adds a roll to the run's loot, to the copy for the run screen and to the
// saved profile, and UpdateLoot shows it on the counters. Definitions and persistence are static
// state of ProfileManager, so the constructor fills them and the destructor clears them. Potions
// builds on the same set-up.
class LootRolls : public platform::test::EngineTest {
protected:
    LootRolls() {
        // The tests below compare frequencies with expected odds; a fixed seed makes each run draw
        // the same sequence.
        platform::Random::SetSeed(12345);
        ProfileManager::PlayerPersistence = persistence;
        // The list is optional and has to exist before Define appends to it. Its order matters:
        // tests take the sword as the first entry and the gold potion as the last or as number 5.
        ProfileManager::ConfigContainer.InventoryList.emplace();
        for (WeaponID id : {WeaponID::Sword, WeaponID::Club, WeaponID::Axe})
            Define(id, ItemType::Equipment, ItemSubType::PrimaryWeapon);
        for (WeaponID id : {WeaponID::ArmorUpgrade, WeaponID::CharacterUpgradeMaterial})
            Define(id, ItemType::UpgradeMaterial, ItemSubType::Helmet);
        Define(WeaponID::GoldDropChancePotion, ItemType::Consumable, ItemSubType::Consumable)->m_ConsumableType =
            ItemConsumableType::GoldDropChance;
        run = Object::Create("Run")->Add<GameManager>();
        loot = Object::Create("Loot")->Add<LootManager>();
        // An entry is an item, its weight and its tier, where tier 0 leaves the tier to the
        // pointer that led to the table. Tables with a single entry make the drawn item certain.
        loot->DropTables = {Table(DropTableTiers::Common, {{WeaponID::Sword, 30, 0}, {WeaponID::Club, 70, 0}}),
                            Table(DropTableTiers::Rare, {{WeaponID::Axe, 1, 4}}),
                            Table(DropTableTiers::UpgradeScrolls, {{WeaponID::ArmorUpgrade, 1, 0}}),
                            Table(EarlyUpgradeMaterialTable, {{WeaponID::ArmorUpgrade, 1, 0}})};
    }
    ~LootRolls() override {
        ProfileManager::PlayerPersistence.reset();
        ProfileManager::ConfigContainer = {};
    }

    // The returned definition is the very one in the config list, so a caller can still change it,
    // as the constructor does with the potion's type.
    std::shared_ptr<Item> Define(WeaponID id, ItemType type, ItemSubType slot) {
        auto item = std::make_shared<Item>();
        item->m_WeaponID = id;
        item->m_Type = type;
        item->m_SubType = slot;
        ProfileManager::ConfigContainer.InventoryList->push_back(item);
        return item;
    }
    static DropTable Table(DropTableTiers tier, std::vector<LootItemWeight> items) {
        DropTable t;
        t.TableTier = tier;
        t.ItemList = std::move(items);
        return t;
    }
    // Wraps the list in an optional, because a roll can also be given no list at all, which is a
    // different case from an empty one.
    static std::optional<std::vector<DropTablePointer>> Pointers(std::vector<DropTablePointer> list) { return list; }
    int Coins() { return persistence->Coins().Value(); }

    std::shared_ptr<PlayFabPlayerPersistence> persistence = std::make_shared<PlayFabPlayerPersistence>();
    platform::Ref<GameManager> run;
    platform::Ref<LootManager> loot;
};

TEST_F(LootRolls, ManyDrawsFromTheTablesFindTheConfiguredOdds) {
    // A quarter of the pointer weight leads to the rare table; in the common table a sword weighs 30 against a
    // club's 70. The draws walk from the lightest entry with >= against a roll of 0..sum-1, so the lightest wins
    // one roll in a hundred more: 26 % rare, then 31 % and 69 % of the common rest.
    const auto pointers = Pointers({{DropTableTiers::Common, 75, 0, DropTableAttributes::Armour},
                                    {DropTableTiers::Rare, 25, 0, DropTableAttributes::Armour}});
    std::map<WeaponID, int> drawn;
    constexpr int kDraws = 4000;
    // A chance of 100 beats each roll, so a draw always yields an item and only the weights are
    // measured.
    for (int i = 0; i < kDraws; ++i) ++drawn[loot->GetItemLoot(100, pointers, false).Id];
    const auto share = [&](WeaponID id) { return static_cast<double>(drawn[id]) / kDraws; };
    // With 4000 draws the standard error of a share stays below 0.008, so the margin of 0.025 is
    // more than three times as wide.
    EXPECT_NEAR(share(WeaponID::Axe), 0.26, 0.025);
    EXPECT_NEAR(share(WeaponID::Sword), 0.74 * 0.31, 0.025);
    EXPECT_NEAR(share(WeaponID::Club), 0.74 * 0.69, 0.025);
    EXPECT_EQ(drawn.count(WeaponID::None), 0u);
}

TEST_F(LootRolls, TheItemChanceIsAtLeastTheRollAndTiersComeFromTheEntryThenThePointer) {
    const auto common = Pointers({{DropTableTiers::Common, 1, 0, DropTableAttributes::Armour}});
    int some = 0;
    // An item drops when its chance is at least the roll of 0 to 99. A chance of 0 therefore still
    // wins on a roll of 0, about 30 times in 3000, and 99 wins on each roll.
    for (int i = 0; i < 3000; ++i) some += loot->GetItemLoot(0, common, false).Id != WeaponID::None;
    EXPECT_NEAR(some / 3000.0, 0.01, 0.006) << "a chance of 0 still drops on a roll of 0";
    for (int i = 0; i < 200; ++i) ASSERT_NE(loot->GetItemLoot(99, common, false).Id, WeaponID::None);

    EXPECT_EQ(loot->GetItemLoot(99, common, false).Tier, 1) << "pointer and entry tier 0 give tier 1";
    const auto tier3 = Pointers({{DropTableTiers::Common, 1, 3, DropTableAttributes::Armour}});
    EXPECT_EQ(loot->GetItemLoot(99, tier3, false).Tier, 3);
    // The pointer says tier 2 and the axe's entry tier 4. The pointer's tier counts only where the
    // entry has none.
    const auto rare = Pointers({{DropTableTiers::Rare, 1, 2, DropTableAttributes::Armour}});
    EXPECT_EQ(loot->GetItemLoot(99, rare, false).Tier, 4) << "the entry's own tier wins";
}

TEST_F(LootRolls, WhatIsMissingGivesNothingForItsPartAndTheRestIsPaid) {
    const auto missingTable = Pointers({{DropTableTiers::Epic, 1, 0, DropTableAttributes::Armour}});
    // Three ways to have no table: no list at all, an empty list, and a pointer to a tier that has
    // no table.
    for (const auto& tables : {std::optional<std::vector<DropTablePointer>>{}, Pointers({}), missingTable}) {
        const Loot result = loot->GetLoot(100, 10, 10, 0, 0, 100, tables, 0, false, false);
        EXPECT_TRUE(result.ItemList.empty());
        EXPECT_EQ(result.goldAmount, 10) << "gold from 10 up to 10 - 1 is 10";
    }
    // GetLoot credits the saved coins by itself: three rounds of 10 gold make 30.
    EXPECT_EQ(Coins(), 30);
}

TEST_F(LootRolls, GoldFollowsItsChanceAndTheGoldPotionRaisesIt) {
    int paid = 0;
    // Gold needs a chance strictly above the roll, unlike items, so a chance of 0 never pays. An
    // item chance of -1 loses even to a roll of 0 and keeps items out of the count.
    for (int i = 0; i < 500; ++i) paid += loot->GetLoot(0, 5, 6, 0, 0, -1, {}, -1, false, false).goldAmount > 0;
    EXPECT_EQ(paid, 0);

    auto consumables = Object::Create("Potions")->Add<ConsumableManager>();
    auto potion = std::make_shared<PlayerItem>(*ProfileManager::ConfigContainer.InventoryList->back());
    // A potion is equipped per character, so the stack carries one flag for each and only this
    // hero's is set.
    for (auto& flag : *potion->CharacterActive) flag.Active = flag.Character == CharacterTypes::Brindlecove;
    auto hero = std::make_shared<PlayerCharacter>();
    hero->Active = true;
    hero->Level = hero->Tier = 1;
    persistence->CharacterInventory().AddCharacter(hero, 1, false);
    persistence->Inventory().AddItem(potion, 3, false);
    ProfileManager::ConfigContainer.InventoryList->back()->ConsumableModifier = 0.5f;
    EXPECT_FLOAT_EQ(consumables->GetConsumableModifier(ItemConsumableType::GoldDropChance), 0.5f);
    // The equipped potion raises its own kind of chance; asked for another kind, the answer is 0.
    EXPECT_FLOAT_EQ(consumables->GetConsumableModifier(ItemConsumableType::CritChance), 0);
    paid = 0;
    for (int i = 0; i < 2000; ++i) paid += loot->GetLoot(50, 5, 6, 0, 0, -1, {}, -1, false, false).goldAmount > 0;
    EXPECT_NEAR(paid / 2000.0, 0.75, 0.03) << "(1 + 0.5) x 50 beats rolls below 75";
}

TEST_F(LootRolls, NormalEnemyItemsCountTowardTheRunsCapAndTheSavedRun) {
    const auto common = Pointers({{DropTableTiers::Common, 1, 0, DropTableAttributes::Armour}});
    loot->GetItemLoot(99, common, true);
    loot->GetItemLoot(99, {}, true);  // counted before the tables are looked at
    loot->GetItemLoot(99, common, false);
    // The last argument decides whether a roll counts toward the cap: two of the three calls pass
    // true, and the one without tables counts although it gave nothing.
    EXPECT_EQ(loot->itemsGainedFromEnemiesThisLevel, 2);
    EXPECT_EQ(persistence->SavedArenaProgress().DropsReceived(), 2);
}

TEST_F(LootRolls, TheRunGathersItsLootAndTheEndKeepsOnlyZeroedMaterials) {
    loot->StartGame();
    EXPECT_EQ(loot->maxEnemyItemDropsForThisLevel, 1) << "a run without its drop weights allows one item";
    Loot roll;
    roll.goldAmount = 12;
    roll.UpgradeList[WeaponID::ArmorUpgrade] = 3;
    // A sword does not belong among the materials. It is put there to show that the end of the run
    // keeps only real materials as keys.
    roll.UpgradeList[WeaponID::Sword] = 1;
    roll.ItemList.push_back(std::make_shared<PlayerItem>(*ProfileManager::ConfigContainer.InventoryList->front()));
    loot->SaveInGameLoot(roll);
    // Saving an empty roll must change nothing, neither the totals nor the list of items.
    loot->SaveInGameLoot(Loot{});
    EXPECT_EQ(loot->InGameLoot.goldAmount, 12);
    EXPECT_EQ(loot->InGameLootUI.goldAmount, 12);
    EXPECT_EQ(loot->InGameLootUI.ItemList.size(), 1u);
    // The run screen's copy pairs each item with a flag that tells whether it has been presented.
    EXPECT_FALSE(loot->InGameLootUI.ItemList.front().second) << "not yet presented";
    auto& saved = persistence->SavedArenaProgress();
    EXPECT_EQ(saved.SavedGold(), 12);
    ASSERT_TRUE(saved.PlayerLootGetItems());
    EXPECT_EQ(saved.PlayerLootGetItems()->size(), 1u);

    loot->EndGame();
    EXPECT_FALSE(loot->IsInGame);
    EXPECT_EQ(loot->InGameLoot.goldAmount, 0);
    EXPECT_TRUE(loot->InGameLoot.ItemList.empty());
    // The armour material stays as a key with the amount 0, in the run's loot and in the screen's
    // copy alike; the sword's key is gone.
    const std::map<WeaponID, int> zeroed{{WeaponID::ArmorUpgrade, 0}};
    EXPECT_EQ(loot->InGameLoot.UpgradeList, zeroed);
    EXPECT_EQ(loot->InGameLootUI.UpgradeList, zeroed);
    // Having no saved list and having an empty one both count as cleared.
    EXPECT_TRUE(!saved.PlayerLootGetItems() || saved.PlayerLootGetItems()->empty());
}

TEST_F(LootRolls, ForcedHeroMaterialsAreCrystalsAndAZeroAmountCreditsNothing) {
    for (int i = 0; i < 20; ++i) {
        // The material table holds only the armour material, so a crystal can come only from the
        // forcing argument. The upper bound of 5 is exclusive, which gives amounts from 2 to 4.
        auto m = loot->GetUpgradeLoot(100, 2, 5, true);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->Id, WeaponID::CharacterUpgradeMaterial);
        EXPECT_GE(m->amount, 2);
        EXPECT_LE(m->amount, 4);
    }
    // The material chance of 100 is sure to succeed while gold and items are shut off by -1, so
    // what is tested is the amount alone: it can only be 0, and a 0 must not leave a key behind.
    const Loot none = loot->GetLoot(-1, 0, 0, 0, 1, -1, {}, 100, false, false);
    EXPECT_TRUE(none.UpgradeList.empty()) << "an amount of 0 from 0 up to 1 - 1 is not credited";
}

TEST_F(LootRolls, TheRunScreenCountsUpToTheRunsLootAndPresentsEachItemOnce) {
    auto screen = Object::Create("RunLoot");
    auto counters = screen->Add<InGameUILootManager>();
    counters->Gold.text = Object::Create("Gold", screen)->Add<NumberCounter>();
    // The second material counter is the one for crystals. Only the counters that this test reads
    // are given a text.
    counters->Materials[1].text = Object::Create("Crystals", screen)->Add<NumberCounter>();
    platform::test::Frame();
    Loot roll;
    roll.goldAmount = 40;
    roll.UpgradeList[WeaponID::CharacterUpgradeMaterial] = 3;
    roll.ItemList.push_back(std::make_shared<PlayerItem>(*ProfileManager::ConfigContainer.InventoryList->front()));
    loot->SaveInGameLoot(roll);
    counters->UpdateLoot();
    // The counters climb to their target over several frames, so the values are read after 1.5 s
    // and not right after the update.
    platform::test::Frame(90);
    EXPECT_EQ(counters->Gold.text->Value(), 40);
    EXPECT_EQ(counters->Materials[1].text->Value(), 3);
    EXPECT_TRUE(loot->InGameLootUI.ItemList.front().second) << "presented";
    counters->UpdateLoot();  // nothing new: nothing is presented twice
    EXPECT_EQ(loot->InGameLootUI.ItemList.size(), 1u);
}

TEST_F(LootRolls, AnItemFoundWhileAnotherIsShownIsShownAtOnce) {
    auto hud = Object::Create("InGameUI");
    auto counters = content::economy::BuildRunLoot(hud, Object::Create("TopBar", hud));
    platform::test::Frame();
    // Finds one more sword the way a run does: save the roll, then update the screen. Each call
    // makes a new item from the same definition, so comparing the pointers tells the first sword
    // from the second.
    auto find = [&] {
        Loot roll;
        roll.ItemList.push_back(std::make_shared<PlayerItem>(*ProfileManager::ConfigContainer.InventoryList->front()));
        loot->SaveInGameLoot(roll);
        counters->UpdateLoot();
        return roll.ItemList.front();
    };
    EXPECT_EQ(counters->ItemSlot->LocalItem, find());
    platform::test::Frame(60);  // the first is still on show
    const auto second = find();
    EXPECT_EQ(counters->ItemSlot->LocalItem, second) << "a second presentation starts beside the first";
    EXPECT_TRUE(loot->InGameLootUI.ItemList.back().second);
}

TEST_F(LootRolls, TheRunScreensMaterialCountersPopOpenWhileTheCoinsCountAndTheCoinsStayUp) {
    auto hud = Object::Create("InGameUI");
    auto counters = content::economy::BuildRunLoot(hud, Object::Create("TopBar", hud));
    // A closed counter has shrunk away.
    auto shown = [&](const std::string& path) { return hud->Find(path)->LocalScale().x > 0.01f; };
    platform::test::Frame();
    EXPECT_TRUE(shown("TopBar/GoldText/Look"));
    EXPECT_FALSE(shown("RunLoot/Counters/CharacterUpgradeMaterialText/Look"));
    EXPECT_FALSE(shown("RunLoot/ItemSlot/Look"));

    Loot roll;
    roll.goldAmount = 40;
    roll.UpgradeList[WeaponID::CharacterUpgradeMaterial] = 3;
    loot->SaveInGameLoot(roll);
    counters->UpdateLoot();
    // Two frames are enough for the crystal counter to open. After about a second it reads 3, and
    // at about 2.5 s the coins are counted and it has closed again.
    platform::test::Frame(2);
    EXPECT_TRUE(shown("RunLoot/Counters/CharacterUpgradeMaterialText/Look"));
    EXPECT_FALSE(shown("RunLoot/Counters/ArmorUpgradeText/Look")) << "only what the run gained opens";
    platform::test::Frame(60);
    // The text is read through its path in the built screen, which also tests that the counter is
    // connected to the label the player sees.
    EXPECT_EQ(hud->Find("RunLoot/Counters/CharacterUpgradeMaterialText/Look/Amount")->Get<platform::Text>()->Value(),
              "3");
    platform::test::Frame(90);
    EXPECT_EQ(counters->Materials[1].text->Value(), 3);
    EXPECT_FALSE(shown("RunLoot/Counters/CharacterUpgradeMaterialText/Look")) << "closed once the coins are counted";
    EXPECT_TRUE(shown("TopBar/GoldText/Look"));
    EXPECT_EQ(counters->Gold.text->Value(), 40);
}

TEST_F(LootRolls, ADailyLevelsEndRewardPaysItsCoinsGemsAndItemsIntoTheRunsLoot) {
    RewardWrapper reward;
    reward.GoldAmount = 200;
    reward.GemAmount = 5;
    // Each reward is an item, an amount and a tier. For equipment the amount is ignored, so 3
    // swords of tier 2 give one sword of tier 2, while the material counts in full with 4.
    reward.itemRewards = {{WeaponID::Sword, 3, 2}, {WeaponID::ArmorUpgrade, 4, 0}};
    // The balances are taken before the payment, so the checks measure the gain and do not depend
    // on what the profile started with.
    const int coins = Coins(), gems = persistence->Gems().Value();
    loot->AddDailyLevelLootToEndScreen(reward);
    EXPECT_EQ(Coins(), coins + 200);
    EXPECT_EQ(persistence->Gems().Value(), gems + 5) << "the gems the daily page promised";
    EXPECT_EQ(loot->InGameLoot.goldAmount, 200);
    ASSERT_EQ(loot->InGameLoot.ItemList.size(), 1u) << "one sword, whatever the amount";
    EXPECT_EQ(loot->InGameLoot.ItemList[0]->m_Tier, 2);
    EXPECT_EQ(loot->InGameLoot.UpgradeList[WeaponID::ArmorUpgrade], 4);
    EXPECT_EQ(loot->InGameLootUI.goldAmount, 0) << "the run screen's counters are not touched";
}

TEST_F(LootRolls, AnEnemysDeathLeavesAHealthPickUpThatHealsAndItsItemDressedOnTheFloor) {
    // The player's newest level at 4, where every death drops health: a frontier boss rolls its own tables.
    auto levels = Object::Create("Levels")->Add<LevelManager>();
    levels->ActiveLevel = 4;
    // The campaign stage belongs to ProfileManager and not to this fixture, so the last line of
    // the test sets it back to 0.
    ProfileManager::Setm_CampaignStage(4);
    auto misc = Object::Create("Misc")->Add<MiscellaneousConfig>();
    // A chance of 1 makes the health drop certain, and the boss's item chance of 100 does the same
    // for its item.
    misc->MiscellaneousData.BaseHealthDropChanceGeneral = 1;
    misc->MiscellaneousData.HealthIncreasePercentage = 0.1f;
    auto enemies = Object::Create("Enemies")->Add<EnemyConfig>();
    EnemyStats boss;
    boss.EnemyType = EnemyTypes::Stonegolem;
    boss.Boss = true;
    boss.ItemDropChance = 100;
    boss.DropTableOds[1] = {{DropTableTiers::Rare, 1, 0, DropTableAttributes::Armour}};
    enemies->EnemyConfigStats->push_back(boss);
    // The two templates are local, and the loot manager is given their addresses, so nothing may
    // be spawned from them after this test returns.
    platform::Template pickUp{"HealthPickUp", [](Object& o) { o.Add<ItemDropEffect>(); }};
    platform::Template visual{"FloorVisual", [](Object& o) {
                                  o.Add<ItemDropVisualObjectManager>()->ItemImage = o.Add<platform::SpriteRenderer>();
                              }};
    loot->HealthPickUp = &pickUp;
    loot->ItemDropVisual = &visual;
    // StartGame is not called here, so the item cap is set by hand; five leaves room for the one
    // drop.
    loot->maxEnemyItemDropsForThisLevel = 5;
    run->PlayerObject = Object::Create("Hero");
    run->PlayerObject->SetPosition({4, 0, 0});
    platform::test::Frame();
    run->inGameMaxHealth = 100;
    run->SetCurrentHealth(50);

    const Loot drop = loot->DropLoot(EnemyTypes::Stonegolem, 1, *Object::Create("Golem"));
    ASSERT_EQ(drop.ItemList.size(), 1u);
    ASSERT_EQ(loot->ItemsCurrentlyOnTheFloor.size(), 1u);
    EXPECT_FLOAT_EQ(loot->ItemsCurrentlyOnTheFloor[0]->Get<ItemDropVisualObjectManager>()->ItemImage->color.x, 0.6f)
        << "the floor visual is dressed as the dropped item";
    ASSERT_EQ(loot->HealthCurrentlyOnTheFloor.size(), 1u);
    auto health = loot->HealthCurrentlyOnTheFloor[0];
    EXPECT_TRUE(health->Get<ItemDropEffect>()->IsHealthDrop);
    EXPECT_FALSE(health->Get<ItemDropEffect>()->IsHealthDropChest);
    // The loop ends as soon as the reference turns false. The limit of 600 frames turns a pick-up
    // that never arrives into a failed check.
    for (int i = 0; i < 600 && health; ++i) platform::test::Frame();
    EXPECT_FALSE(health) << "the pick-up flew to the hero";
    EXPECT_FLOAT_EQ(run->CurrentHealth(), 60) << "and healed a tenth of the maximum";
    ProfileManager::Setm_CampaignStage(0);
}

// Adds what the potion rules need on top of the loot set-up: the consumable manager, a revive
// potion and an active hero for whom a potion can be equipped.
class Potions : public LootRolls {
protected:
    Potions() {
        consumables = Object::Create("Potions")->Add<ConsumableManager>();
        // The new definition goes to the end of the list, so the gold potion keeps its place as
        // number 5.
        Define(WeaponID::FreeRespawnPotion, ItemType::Consumable, ItemSubType::Consumable);
        auto hero = std::make_shared<PlayerCharacter>();
        hero->Active = true;
        hero->Level = hero->Tier = 1;
        persistence->CharacterInventory().AddCharacter(hero, 1, false);
    }
    // Makes a stack from the definition with this id and puts it into the inventory, equipped for
    // the one hero or for nobody. The id must have been defined before, because the definition is
    // dereferenced without a check.
    std::shared_ptr<PlayerItem> Stack(WeaponID id, int amount, bool equipped) {
        std::shared_ptr<Item> definition;
        for (const auto& d : *ProfileManager::ConfigContainer.InventoryList)
            if (d->m_WeaponID == id) definition = d;
        auto stack = std::make_shared<PlayerItem>(*definition);
        for (auto& flag : *stack->CharacterActive)
            flag.Active = equipped && flag.Character == CharacterTypes::Brindlecove;
        persistence->Inventory().AddItem(stack, amount, false);
        return stack;
    }
    // Gives 0 when there is no stack with this id, so a used-up potion and one never owned look
    // the same. Only the first matching stack is counted.
    int Held(WeaponID id) {
        for (const auto& item : persistence->Inventory().AllItems())
            if (item->m_WeaponID == id) return item->m_Amount;
        return 0;
    }
    platform::Ref<ConsumableManager> consumables;
};

TEST_F(Potions, LeavingARunSpendsOneEquippedPotionAndOnlyTheTwoSpecialOnesAreSpentByName) {
    consumables->UseOneConsumable(WeaponID::None);  // nothing equipped: nothing happens
    EXPECT_EQ(consumables->AmountOfReviveConsumambles(), 0);
    Stack(WeaponID::GoldDropChancePotion, 3, true);
    // None stands for whichever potion is equipped. The gold stack goes from 3 to 2 here, stays at
    // 2 when asked for by name, and is used up by the two calls after that.
    consumables->UseOneConsumable(WeaponID::None);
    EXPECT_EQ(Held(WeaponID::GoldDropChancePotion), 2);
    consumables->UseOneConsumable(WeaponID::GoldDropChancePotion);  // by name only the special potions
    EXPECT_EQ(Held(WeaponID::GoldDropChancePotion), 2);
    consumables->UseOneConsumable(WeaponID::None);
    consumables->UseOneConsumable(WeaponID::None);
    EXPECT_EQ(Held(WeaponID::GoldDropChancePotion), 0) << "the last one goes with its stack";
    EXPECT_EQ(ConsumableManager::EquippedConsumable(), nullptr);

    // Revive potions are counted and spent without being equipped, which is why this stack carries
    // no active flag.
    Stack(WeaponID::FreeRespawnPotion, 2, false);
    EXPECT_EQ(consumables->AmountOfReviveConsumambles(), 2);
    consumables->UseOneConsumable(WeaponID::FreeRespawnPotion);
    EXPECT_EQ(consumables->AmountOfReviveConsumambles(), 1);
}

TEST_F(Potions, TheTryOutLevelTakesNoBoost) {
    Stack(WeaponID::GoldDropChancePotion, 1, true)->ConsumableModifier = 0.5f;
    // Number 5 is the gold potion's definition. It gets the same modifier as the stack, so the
    // expected 0.5 is the same whichever of the two is read.
    ProfileManager::ConfigContainer.InventoryList->at(5)->ConsumableModifier = 0.5f;
    EXPECT_FLOAT_EQ(consumables->GetConsumableModifier(ItemConsumableType::GoldDropChance), 0.5f);
    // Only the flag changes between the two checks; the potion stays equipped, so the 0 comes from
    // the try-out level alone.
    run->CharacterTestLevel = true;
    EXPECT_FLOAT_EQ(consumables->GetConsumableModifier(ItemConsumableType::GoldDropChance), 0);
    run->CharacterTestLevel = false;
}

}  // namespace
}  // namespace game::test
