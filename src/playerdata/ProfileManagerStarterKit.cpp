/*
 * Gives a new player's profile its starting values, items, heroes and talents, and brings stored
 * records that lack per-hero entries into the shape with one entry per hero type. Every step works
 * on the record behind Stored() and first looks at what it already holds, so the same methods
 * serve empty and filled profiles; CreatePlayerData is the exception and overwrites nearly all it
 * touches. The item step reads the equipped hero, so heroes must be set up before it. Catalogue
 * and config data must be loaded beforehand, as several lookups throw without them.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/TableLookup.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/UpgradeCost.h"
#include "platform/core/DateTime.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// The list comes from the enum itself, so a new enumerator raises the sizes compared below and
// makes shorter stored lists be filled up.
const std::vector<CharacterTypes>& HeroTypes() {
    return platform::json::EnumValues<CharacterTypes>();
}

// Throws instead of returning null, which lets the callers dereference the result without a check.
std::shared_ptr<Item> CatalogueItem(WeaponID id) {
    auto item = ItemConfig::GetConfigItem(id);
    if (!item) throw std::out_of_range("ConfigInventory has no item " + std::string(platform::json::EnumName(id)));
    return item;
}

// Returns a reference into the config instance, usable only while that instance keeps its list.
// Entries may be null, so each loop over them tests the pointer first.
const std::vector<std::shared_ptr<CharacterConfigData>>& HeroDefinitions() {
    auto heroes = CharacterConfig::Instance();
    if (!heroes) throw std::logic_error("Not initialized.");
    return heroes->CharacterConfigs;
}

// Level and Tier are set after construction, so a new hero starts at 1 and 1 whatever the
// definition led the constructor to set.
std::shared_ptr<PlayerCharacter> NewHero(const CharacterConfigData& definition) {
    auto hero = std::make_shared<PlayerCharacter>(definition);
    hero->Level = 1;
    hero->Tier = 1;
    return hero;
}

// Entry can't be deduced from the arguments, so callers name it. It fits any entry type with a
// Character member, here the equip flags of items and the levels of talents.
template <class Entry, class List>
bool HasEntryFor(const List& list, CharacterTypes type) {
    return std::any_of(list.begin(), list.end(), [type](const Entry& entry) { return entry.Character == type; });
}

}  // namespace

// Coins and gems are held twice, in the stored profile and in _coins and _gems, and both copies
// must be set together or they disagree. MiscellaneousConfig has to exist by now, since the daily
// revive ads start at its maximum.
void ProfileManager::CreatePlayerData() {
    IPlayerPersistence& profile = Stored();
    profile.DeviceId().SetValue(ActualDeviceId());
    profile.DisplayName().SetValue("Temp");
    profile.Coins().SetValue(START_COINS);
    _coins = START_COINS;
    profile.Gems().SetValue(START_GEMS);
    _gems = START_GEMS;
    profile.Energy().SetValue(START_ENERGY);
    profile.CampaignStage().SetValue(START_CAMPAIGNSTAGE);
    profile.LeftHanded().SetValue(false);
    profile.HasSeenDiscordScreen().SetValue(false);
    // Stored as text, so whoever reads it back has to parse it with DeviceDateTimePattern.
    profile.LoginRewardClaimedTime().SetValue(platform::DateTime::Now().ToString(DeviceDateTimePattern));
    profile.HasCompletedEquipAndUpgradeTutorialCompleted().SetValue(false);
    profile.HasCompletedTalentUpgradeTutorialCompleted().SetValue(false);
    profile.HasCompletedPlaystyleTutorialCompleted().SetValue(false);
    profile.HasCompletedGoToBattleTutorialCompleted().SetValue(false);
    profile.OpenedFuseScreen().SetValue(false);
    profile.DaysLoggedIn().SetValue(0);
    profile.DailyRewardsClaimed().SetValue(0);
    profile.AutoAttack().SetValue(false);
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) throw std::logic_error("Not initialized.");
    profile.DailyReviveAds().SetValue(misc->MiscellaneousData.MaxDailyReviveAds);
    // Unlike the values above, the user level is written only where none is stored, so an existing
    // level survives.
    if (!profile.UserLevel().JsonValue()) profile.UserLevel().PlayerSaveNewLevel(0, false);
    HSDebug::Log("PLayerdata created");
    AnalyticsManager::SendABTestGroup(easyMode);
}

// Does nothing once the inventory holds any item, so the starting grant can't be given a second
// time to a player who has items.
void ProfileManager::CreateStarterInventory() {
    PersistentInventory& inventory = Stored().Inventory();
    if (inventory.Count() > 0) return;
    // The materials are entered with 0 first and the grants follow below: 2 of each of six upgrade
    // materials and 1 talent token. CharacterUpgradeMaterial is entered here but gets no grant.
    for (WeaponID id : {WeaponID::WeaponUpgrade, WeaponID::ArmorUpgrade, WeaponID::CharacterUpgradeMaterial,
                        WeaponID::TalentToken, WeaponID::SecondaryWeaponUpgradeMaterial, WeaponID::LegsUpgradeMaterial,
                        WeaponID::GlovesUpgradeMaterial, WeaponID::JewelryUpgradeMaterial})
        inventory.AddItem(std::make_shared<PlayerItem>(*CatalogueItem(id)), 0, false);
    // The returned club is kept because it is the weapon equipped at the end; the sword is only
    // added.
    auto club = AddWeaponToInventory(CatalogueItem(WeaponID::Club), false, "creation");
    AddWeaponToInventory(CatalogueItem(WeaponID::Sword), false, "creation");
    for (WeaponID id :
         {WeaponID::WeaponUpgrade, WeaponID::ArmorUpgrade, WeaponID::SecondaryWeaponUpgradeMaterial,
          WeaponID::GlovesUpgradeMaterial, WeaponID::LegsUpgradeMaterial, WeaponID::JewelryUpgradeMaterial})
        AddUpgradeMaterialToInventory(id, 2, false, "creation");
    AddTalentTokenToInventory(WeaponID::TalentToken, 1, false);
    EquipWeaponInInventory(club, true);
}

// Handles an empty hero list, missing fatigue data, missing heroes and tier 0, in that order. The
// first two exclude each other, while the later checks run in either case.
void ProfileManager::SetUpCharacters() {
    IPlayerPersistence& profile = Stored();
    PersistentCharacterInventory& heroes = profile.CharacterInventory();
    const auto& definitions = HeroDefinitions();
    if (heroes.Count() == 0) {
        for (const auto& definition : definitions)
            if (definition) heroes.AddCharacter(NewHero(*definition), 1, false);
        // Unlocking and equipping address the hero by type, so they come after the loop that adds
        // it.
        heroes.UnlockCharacter(CharacterTypes::Brindlecove, false);
        EquipCharacterInventory(CharacterTypes::Brindlecove, true);
    } else if (auto active = heroes.GetEquippedCharacter(); active && active->LastEnergyRegain.empty()) {
        // The equipped hero stands for all: if its LastEnergyRegain is empty, every hero with a
        // definition gets full fatigue and the current time.
        HSDebug::Log("Updating Fatigue Variable for Player");
        for (const auto& definition : definitions) {
            if (!definition) continue;
            for (const auto& hero : heroes.GetAllPlayerCharacters()) {
                if (!hero || hero->CharacterType != definition->CharcterType) continue;
                hero->FatigueStatus = definition->MaxFatigue;
                hero->SetLastEnergyRegainedTime(platform::DateTime::Now());
            }
        }
        // The loop changed the heroes through their pointers, not through the inventory's methods,
        // so the save is asked for here.
        heroes.Save();
    }
    // Adds just the heroes not yet held, and leaves them locked. With 4 heroes stored and 6 types,
    // the two missing ones are added if they have definitions. A type without a definition makes
    // this pass run again each time, but HasCharacter prevents duplicates.
    if (heroes.Count() < static_cast<int>(HeroTypes().size())) {
        for (const auto& definition : definitions)
            if (definition && !heroes.HasCharacter(definition->CharcterType))
                heroes.AddCharacter(NewHero(*definition), 1, false);
    }
    // Again the equipped hero decides: tier 0 there sets every hero to 1, whatever tier the others
    // have.
    if (auto active = heroes.GetEquippedCharacter(); active && active->Tier == 0) {
        for (const auto& hero : heroes.GetAllPlayerCharacters())
            if (hero) hero->Tier = 1;
    }
}

// Gives each item one equip entry per hero type. The first item decides for the whole inventory
// which case applies, so all items are expected to share one layout.
void ProfileManager::SetUpItemEquipLists() {
    IPlayerPersistence& profile = Stored();
    auto& items = profile.Inventory().AllItems();
    if (items.empty() || !items.front()) return;
    // This refers to the live list that the loops extend, so it is read only to choose the branch.
    const auto& first = items.front()->CharacterActive;
    auto active = profile.CharacterInventory().GetEquippedCharacter();
    if (!first || first->empty()) {
        // Items of the single equip flag: every hero type unequipped, then the active hero takes the old flag.
        for (const auto& item : items) {
            if (!item) continue;
            if (!item->CharacterActive) item->CharacterActive.emplace();
            for (CharacterTypes type : HeroTypes()) item->CharacterActive->emplace_back(false, type);
            // With no hero equipped, the item stays unequipped for every type.
            if (!active) continue;
            for (ActivePerCharacter& entry : *item->CharacterActive) {
                if (entry.Character == active->CharacterType) {
                    // For example, an item with Active true and Brindlecove equipped ends with
                    // true for Brindlecove and false for all others.
                    entry = ActivePerCharacter(item->Active, active->CharacterType);
                    break;
                }
            }
        }
    } else if (first->size() < HeroTypes().size()) {
        // Only gaps are filled and existing flags stay: an item with entries for 3 of 5 types
        // gains two, both false.
        for (const auto& item : items) {
            if (!item) continue;
            if (!item->CharacterActive) item->CharacterActive.emplace();
            for (CharacterTypes type : HeroTypes())
                if (!HasEntryFor<ActivePerCharacter>(*item->CharacterActive, type))
                    item->CharacterActive->emplace_back(false, type);
        }
    }
}

// Chooses by the number of talents held: none takes the whole catalogue, nine is refunded and
// reset, and any other number has its per-hero levels completed. The first two cases return before
// the per-hero work.
void ProfileManager::SetUpTalents() {
    IPlayerPersistence& profile = Stored();
    PersistentTalents& talents = profile.Talents();
    const auto& catalogue = TalentConfContainer.InventoryList;
    auto& owned = talents.GetAllTalents();
    // Returns fresh copies, so a player's talents never share an object with the catalogue. It
    // compares with the talents held at the moment of the call, by m_Type.
    const auto missingFromCatalogue = [&] {
        std::vector<std::shared_ptr<PlayerTalent>> added;
        for (const auto& talent : catalogue) {
            if (!talent) continue;
            const bool held = std::any_of(owned.begin(), owned.end(),
                                          [&](const auto& mine) { return mine && mine->m_Type == talent->m_Type; });
            if (!held) added.push_back(std::make_shared<PlayerTalent>(*talent));
        }
        return added;
    };
    const auto resetMilestones = [&] {
        if (profile.SavedBestRuns().JsonValue()) profile.SavedBestRuns().ResetRewards();
    };

    const int count = talents.Count();
    if (count == 0) {
        talents.AddTalents(missingFromCatalogue(), true);
        return;
    }
    if (count == 9) {
        // The nine-talent profiles: every level bought is refunded at the prices of levels 0 to T, then reset.
        const int total = TotalTalentLevel();
        const auto costs = LoadConfigFileRemoteConfig<platform::OrderedMap<int, UpgradeCost>>("UpgradeTalentCostConfig")
                               .value_or(platform::OrderedMap<int, UpgradeCost>{});
        std::int64_t refund = 0;
        // The upper bound is included: a total of 3 adds the prices at keys 0, 1, 2 and 3, so
        // prices of 100, 200, 300 and 400 refund 1000. The sum is 64-bit and is clamped to the int
        // range before it is credited.
        for (int key = 0; key <= total; ++key) refund += TableAt(costs, key, "UpgradeTalentCostConfig").GoldCost;
        talents.AddTalents(missingFromCatalogue(), false);
        talents.ResetAll();
        AddCoins(static_cast<int>(std::clamp<std::int64_t>(refund, INT_MIN, INT_MAX)), false);
        return;
    }
    // The conditional yields a copy, kept alive by the reference, so the edits below don't alter
    // it.
    const auto& first = owned.front() ? owned.front()->LevelForCharacter : std::nullopt;
    if (first && !first->empty()) {
        // Complete lists leave here, without a save and without touching the best-run rewards.
        if (first->size() >= HeroTypes().size()) return;
        for (const auto& talent : owned) {
            if (!talent) continue;
            if (!talent->LevelForCharacter) talent->LevelForCharacter.emplace();
            for (CharacterTypes type : HeroTypes())
                if (!HasEntryFor<LevelPerCharacter>(*talent->LevelForCharacter, type))
                    talent->LevelForCharacter->emplace_back(0, type);
        }
    } else {
        // Talents of the single level: that level becomes the first hero's, every other hero starts at 0.
        for (const auto& talent : owned) {
            if (!talent) continue;
            if (!talent->LevelForCharacter) talent->LevelForCharacter.emplace();
            for (CharacterTypes type : HeroTypes()) talent->LevelForCharacter->emplace_back(0, type);
            // A talent at m_Level 7 ends with 7 for Brindlecove and 0 for the others.
            for (LevelPerCharacter& entry : *talent->LevelForCharacter) {
                if (entry.Character == CharacterTypes::Brindlecove) {
                    entry = LevelPerCharacter(talent->m_Level, CharacterTypes::Brindlecove);
                    break;
                }
            }
        }
    }
    // Reached only after per-hero entries were worked on; they were edited in place, so the save
    // is explicit.
    talents.ManualSave();
    resetMilestones();
}

}  // namespace game
