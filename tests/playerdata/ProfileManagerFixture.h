/*
 * Builds the state that the static functions of `ProfileManager` work on, and lets tests see what
 * those functions did. The base class starts the services first, then the constructor creates the
 * scene objects and fills the tables through the same helpers that tests use. `persistence` and
 * the profile's static pointer share one object, so a test can call the profile and read the
 * stored values directly. Writes and events are counted from the moment `CountWrites` and
 * `CountEvents` are called. The destructor clears the static state before the base class shuts the
 * services down.
 */
#pragma once
// A small game world for the profile's rules: the services on a fresh data folder, a stored profile that is not
// logged in (so nothing reaches the backend and every notified change is counted as a write), the profile, screen
// manager with its error pop-up, challenge and shop objects, and little tables of items, heroes and talents.

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/shop/InGameShop.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/talents/TalentConfig.h"
#include "meta/challenges/ChallengeConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/scene/Object.h"
#include "playerdata/ProfileBackend.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"

namespace game::test {

class ProfileRules : public ProfileBackend {
protected:
    using Object = platform::Object;

    ProfileRules() {
        profile = Object::Create("ProfileManager")->Add<ProfileManager>();
        // The profile's rules, not start-up, are under test: the profile counts as loaded, so start-up stops at
        // once, and the stored profile stays the fixture's own.
        ProfileManager::loadingPlayerProfile = true;
        // The tests and the profile share this one object, so a value put in on either side is
        // seen by the other.
        persistence = std::make_shared<PlayFabPlayerPersistence>();
        ProfileManager::PlayerPersistence = persistence;

        auto ui = Object::Create("UIManager");
        screens = ui->Add<UIManager>();
        auto error = Object::Create("ErrorScreen");
        error->SetParent(ui);
        error->Add<ErrorScreen>()->ErrorText = error->Add<platform::Text>();
        // The pop-up starts hidden, so an error text read later means that something showed it
        // during the test.
        error->SetActive(false);
        screens->ErrorScreen = error;

        misc = Object::Create("MiscellaneousConfig")->Add<MiscellaneousConfig>();
        auto& data = misc->MiscellaneousData;
        // Tiers 0 to 6 are all filled, with a different limit for each: 6 for tier 1 and 11 for
        // tier 6.
        for (int tier = 0; tier <= 6; ++tier) data.MaxLevelPerTier.insert_or_assign(tier, 5.0f + tier);
        for (int tier = 0; tier <= 6; ++tier) {
            // The fractions make rounding visible: tier 2 gives about 21.8, which is 21 when cut
            // off and 22 when rounded. Tier 0 gives 0.
            data.ExpPerLevelUpgradeCharacter.insert_or_assign(tier, 10.9f * tier);
            data.ExpPerPrestige.insert_or_assign(tier, 100.0f * tier);
        }
        data.DissolveRewardsList = std::vector<DissolveRewards>{{1, 1, 10}, {3, 4, 250}};
        data.TalentResetGemCost = 50;
        // The daily reset fills the stored revive counter back up to this number.
        data.MaxDailyReviveAds = 3;

        rewards = Object::Create("MaxItemLevelRewards")->Add<MaxItemLevelRewards>();
        // Each tier has its own amount, 1003 for tier 3, so a reward taken from the wrong tier
        // shows up in the result.
        for (int tier = 0; tier <= 6; ++tier)
            rewards->MaxItemLevelRewardsData.XpFromMaxingTier.insert_or_assign(tier, 1000 + tier);

        // Must come before the `Hero` calls, which append to this table. The loaded mark is set by
        // hand after the last of them.
        heroTable = Object::Create("CharacterConfig")->Add<CharacterConfig>();
        Hero(CharacterTypes::Brindlecove, {ItemClass::Sword}, WeaponID::Club);
        Hero(CharacterTypes::Warrior, {ItemClass::Sword, ItemClass::Axe2h}, WeaponID::Axe);
        Hero(CharacterTypes::Samoan, {ItemClass::Spear}, WeaponID::Weapon1);
        heroTable->CharacterConfigLoaded = true;

        Object::Create("TalentConfig")->Add<TalentConfig>();
        for (TalentIds id : {TalentIds::Health, TalentIds::Damage, TalentIds::Recover}) {
            auto talent = std::make_shared<Talent>();
            talent->m_Type = id;
            ProfileManager::TalentConfContainer.InventoryList.push_back(talent);
        }

        using T = ItemType;
        using S = ItemSubType;
        // All seven materials get the same type and subtype, so the id is the one thing set here
        // that tells them apart.
        for (WeaponID id : {WeaponID::ArmorUpgrade, WeaponID::WeaponUpgrade, WeaponID::CharacterUpgradeMaterial,
                            WeaponID::SecondaryWeaponUpgradeMaterial, WeaponID::JewelryUpgradeMaterial,
                            WeaponID::LegsUpgradeMaterial, WeaponID::GlovesUpgradeMaterial})
            Define(id, T::UpgradeMaterial, S::WeaponUpgrade);
        Define(WeaponID::TalentToken, T::TalentToken, S::TalentToken);
        Define(WeaponID::ChestKeyTier1, T::Keys, S::ChestKey);
        Define(WeaponID::MaoriToken, T::CharacterToken, S::CharacterToken);
        Define(WeaponID::AttackDamagePotion, T::Consumable, S::Consumable);
        // `Define` returns the very item it put in the table, so setting the tier here changes the
        // table entry.
        Define(WeaponID::Tier1FuseMaterial, T::FuseMaterial, S::ArmorUpgrade)->m_Tier = 3;
        Define(WeaponID::Club, T::Equipment, S::PrimaryWeapon, ItemClass::Sword);
        Define(WeaponID::Sword, T::Equipment, S::PrimaryWeapon, ItemClass::Sword);
        Define(WeaponID::Axe, T::Equipment, S::PrimaryWeapon, ItemClass::Axe2h);
        Define(WeaponID::Weapon1, T::Equipment, S::PrimaryWeapon, ItemClass::Spear);
        Define(WeaponID::Shield, T::Equipment, S::SecondaryWeapon);
        Define(WeaponID::Tier1Gloves, T::Equipment, S::Glove)->m_UpgradeMaterial = WeaponID::GlovesUpgradeMaterial;

        challenges = Object::Create("ChallengeConfig")->Add<ChallengeConfig>();
        Object::Create("ChallengeManager")->Add<ChallengeManager>();
        shop = Object::Create("InGameShop")->Add<InGameShop>();
    }

    // Runs before the base destructor, and the `persistence` member is released in between, so
    // this fixture lets go of the stored profile while the services are still up. The loading flag
    // is static too and is put back for the next test.
    ~ProfileRules() override {
        ProfileManager::PlayerPersistence.reset();
        ProfileManager::loadingPlayerProfile = false;
    }

    /// Hands both challenge lists to the stored profile and counts every notified change of every key.
    void CountWrites() {
        // The lists have to be handed over before the listeners are added, since the lists are
        // among the records subscribed to below. Call this once per test: a second call would add
        // a second set of listeners and double the counts.
        persistence->SetChallenges({});
        persistence->SetDailyChallenges({});
// `#Name` turns the accessor's name into the map key, so `Coins()` is counted under "Coins". The
// lambda takes `auto` because the stored values have different types.
#define COUNT_WRITES(Name) persistence->Name().OnChange.Add([this](auto) { ++writes[#Name]; });
// The record list passes a type as well as a name; this adapter drops the type so that the same
// counter can be used.
#define COUNT_RECORD_WRITES(Type, Name) COUNT_WRITES(Name)
        // The names come from the shared lists of stored values, so a value added to one of those
        // lists is counted without a change here.
        PLAYERDATA_STORED_FLAGS(COUNT_WRITES)
        PLAYERDATA_STORED_TEXTS(COUNT_WRITES)
        PLAYERDATA_STORED_NUMBERS(COUNT_WRITES)
        PLAYERDATA_STORED_RECORDS(COUNT_RECORD_WRITES)
#undef COUNT_RECORD_WRITES
#undef COUNT_WRITES
    }

    // Appends an item to the static item table, making the table if it does not exist yet, and
    // returns the shared item so that the caller can set more fields. The id is not checked
    // against the entries already there.
    std::shared_ptr<Item> Define(WeaponID id, ItemType type, ItemSubType subType,
                                 ItemClass weaponClass = ItemClass::None) {
        auto item = std::make_shared<Item>();
        item->m_WeaponID = id;
        item->m_Type = type;
        item->m_SubType = subType;
        item->m_Attribute = weaponClass;
        auto& list = ProfileManager::ConfigContainer.InventoryList;
        if (!list) list.emplace();
        list->push_back(item);
        return item;
    }

    void Hero(CharacterTypes type, std::vector<ItemClass> classes, WeaponID displayWeapon) {
        auto hero = std::make_shared<CharacterConfigData>();
        hero->CharcterType = type;
        hero->MaxFatigue = 20;
        hero->AvailableWeaponClasses = std::move(classes);
        hero->DisplayWeaponID = displayWeapon;
        heroTable->CharacterConfigs.push_back(hero);
    }

    /// A stored hero record of each defined hero, `active` the active one.
    void OwnHeroes(CharacterTypes active) {
        // Copies every definition into a record of level 1 and tier 1. Just the hero equal to
        // `active` is unlocked and active; if that type is not in the table, none is.
        for (const auto& definition : heroTable->CharacterConfigs) {
            auto hero = std::make_shared<PlayerCharacter>(*definition);
            hero->Level = 1;
            hero->Tier = 1;
            hero->Unlocked = definition->CharcterType == active;
            hero->Active = definition->CharcterType == active;
            persistence->CharacterInventory().AddCharacter(hero, 1, false);
        }
    }

    // Copies the table's item, so changes to the owned one leave the table alone. The id must have
    // been defined first because the result of the lookup is dereferenced. The tier is always
    // overwritten: Tier1FuseMaterial is defined with tier 3 but is owned at tier 1 unless another
    // is passed.
    std::shared_ptr<PlayerItem> Own(WeaponID id, int amount = 1, int tier = 1) {
        auto item = std::make_shared<PlayerItem>(*ItemConfig::GetConfigItem(id));
        item->m_Tier = tier;
        persistence->Inventory().AddItem(item, amount, false);
        return item;
    }

    // An item that is not in the inventory counts as 0. This name hides the base class's `Held()`,
    // which must be called with its class name.
    int Held(WeaponID id) {
        auto item = persistence->Inventory().GetItem(id);
        return item ? item->m_Amount : 0;
    }

    /// The text of the error pop-up while it shows; empty while it is hidden.
    std::string ShownError() const {
        auto error = screens->ErrorScreen;
        if (!error->ActiveSelf()) return {};
        return error->Get<ErrorScreen>()->ErrorText->Value();
    }
    // Hides the pop-up between two steps of a test, so that `ShownError` is empty again until
    // another error is shown.
    void CloseError() {
        screens->ErrorScreen->SetActive(false);
    }

    /// The number of analytics lines sent so far under that event name.
    int Sent(const std::string& name) const {
        // Opened afresh on each call, so lines added since the last one are seen. If the file
        // cannot be opened, the loop does not run and the count is 0.
        std::ifstream in(folder.File("data") + "/analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            n += line.find("\"name\":\"" + name + "\"") != std::string::npos;
        return n;
    }

    /// Counts each raise of the four profile events.
    void CountEvents() {
        // Each call adds another listener to the profile's static events, so call it once per
        // test. It counts raises and not changes: an event raised with nothing changed still adds
        // 1.
        ProfileManager::OnCurrencyUpdate.Add([this] { ++events["OnCurrencyUpdate"]; });
        ProfileManager::OnItemUpdate.Add([this] { ++events["OnItemUpdate"]; });
        ProfileManager::OnTalentUpdate.Add([this] { ++events["OnTalentUpdate"]; });
        ProfileManager::OnUpgradeConfirmed.Add([this] { ++events["OnUpgradeConfirmed"]; });
    }

    // Held by its concrete type, which gives tests the functions of the implementation as well as
    // those of the interface.
    std::shared_ptr<PlayFabPlayerPersistence> persistence;
    platform::Ref<ProfileManager> profile;
    platform::Ref<UIManager> screens;
    platform::Ref<MiscellaneousConfig> misc;
    platform::Ref<MaxItemLevelRewards> rewards;
    platform::Ref<CharacterConfig> heroTable;
    platform::Ref<ChallengeConfig> challenges;
    platform::Ref<InGameShop> shop;
    // Keyed by accessor name. Indexing a key that was never written gives 0 but also adds it,
    // which matters to a test that checks the size.
    std::map<std::string, int> writes;
    std::map<std::string, int> events;
};

}  // namespace game::test
