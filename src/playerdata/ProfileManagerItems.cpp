/*
 * Adds, removes, upgrades and equips the items in the player's inventory. Items arrive as copies
 * of a definition or as growth of a held stack, and stacks of materials, tokens and keys share
 * AddToStack, steered by a small StackKind record. Upgrading and equipping test their refusals
 * first and leave the inventory unchanged when one applies. Changes to the inventory are followed
 * by challenge progress, an analytics event or a raised event, depending on the method. The small
 * lookups here, such as HeldAmount, TotalTalentLevel and Refuse, also serve the talent code.
 */
#include <cstdint>
#include <stdexcept>
#include <string>

#include "analytics/AnalyticsManager.h"
#include "foundation/logging/HSDebug.h"
#include "foundation/tuning/MiscellaneousConfig.h"
#include "heroes/characters/CharacterConfig.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/MaxItemLevelRewards.h"
#include "heroes/screens/EquipmentScreen.h"
#include "levelruns/LevelManager.h"
#include "levelruns/levels/LevelConfig.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/json/Enum.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/UISoundManager.h"

namespace game {

namespace {

// Returns the config object itself, because the callers need its lookup methods and not just its
// data.
const MiscellaneousConfig& Misc() {
    auto misc = MiscellaneousConfig::Instance();
    if (!misc) throw std::logic_error("Not initialized.");
    return *misc;
}

std::string NameOf(WeaponID id) {
    return std::string(platform::json::EnumName(id));
}

// Without a ChallengeManager the progress is dropped, and the inventory change that led here still
// stands.
void ReportChallenge(ChallengeTypes type, int amount, WeaponID id) {
    if (auto challenges = ChallengeManager::Instance()) challenges->UpdateChallenge(type, amount, id);
}

/// The equipment screen's component, when the screen manager has one.
platform::Ref<EquipmentScreen> EquipmentScreenOf() {
    // An empty reference covers both a missing screen manager and a missing screen, so callers
    // need a single test.
    auto ui = UIManager::Instance();
    if (!ui || !ui->EquipmentScreen) return {};
    return ui->EquipmentScreen->Get<EquipmentScreen>();
}

// Null means the slot is empty.
std::shared_ptr<PlayerItem> EquippedInSlot(PersistentInventory& inventory, ItemSubType slot) {
    for (const auto& item : inventory.GetEquippedItems())
        if (item->m_SubType == slot) return item;
    return nullptr;
}

/// The stacked kinds that the loot form raises rather than copies.
bool StacksInLootForm(ItemType type) {
    // Fuse materials are left out, so the loot form makes a record for each of them, while the
    // plain form of AddWeaponToInventory raises a held one.
    return type == ItemType::UpgradeMaterial || type == ItemType::TalentToken || type == ItemType::Keys ||
           type == ItemType::CharacterToken || type == ItemType::Consumable;
}

}  // namespace

// Holds what differs between upgrade materials, talent tokens and chest keys, so that AddToStack
// can treat them alike. The callers fill it by position, so the order of the fields matters.
struct ProfileManager::StackKind {
    const char* added;    // logged when a held record grows
    const char* created;  // logged when a record is made
    const char* source;   // the source sent; none: the caller's
    bool sendsAmount;     // the amount sent is the amount added, otherwise 1
    bool chestKey;        // marked seen and refreshes the shop badge
};

// Gives an empty list before a profile exists, where methods that go through Stored() would throw.
std::vector<std::shared_ptr<PlayerItem>> ProfileManager::ActiveItems() {
    if (!PlayerPersistence) return {};
    return PlayerPersistence->Inventory().GetEquippedItems();
}

// The one place that tells the player why something was turned down. It changes no data; the
// caller still has to return. Without a UIManager the pop-up is skipped, but the sound is still
// played on request.
void ProfileManager::Refuse(ErrorType type, bool withSound) {
    if (auto ui = UIManager::Instance()) ui->EnableErrorScreen(type);
    if (withSound) UISoundManager::PlaySound(UISound::ButtonClick1);
}

// Returns 0 when there is no level manager or no current level, so events can be sent from the
// menus as well.
int ProfileManager::CurrentLevelNumber() {
    auto levels = LevelManager::Instance();
    if (!levels) return 0;
    auto level = levels->CurrentLevel();
    return level ? level->LevelNumber : 0;
}

// Counts levels as they stand for the active hero, so the sum can change when another hero is
// equipped.
int ProfileManager::TotalTalentLevel() {
    int total = 0;
    for (const auto& talent : Stored().Talents().GetAllTalents())
        if (talent) total += talent->GetLevelForActiveHero();
    return total;
}

// An item without a record counts as 0, which lets price checks compare numbers without a null
// test.
int ProfileManager::HeldAmount(WeaponID id) {
    auto held = Stored().Inventory().GetItem(id);
    return held ? held->m_Amount : 0;
}

// Plain form: upgrade and fuse materials join a held stack, and other kinds get a record of their
// own, so two equal swords stay two items. Returns the record that holds the item, or null for a
// null definition.
std::shared_ptr<PlayerItem> ProfileManager::AddWeaponToInventory(const std::shared_ptr<Item>& thatItem, bool save,
                                                                 const std::string& source) {
    if (!thatItem) return nullptr;
    PersistentInventory& inventory = Stored().Inventory();
    HSDebug::Log("ADDING AN ITEM TO THE INVENTORY: " + NameOf(thatItem->m_WeaponID));
    std::shared_ptr<PlayerItem> record;
    const bool material = thatItem->m_Type == ItemType::UpgradeMaterial || thatItem->m_Type == ItemType::FuseMaterial;
    // The stack is looked up for every kind, but used for materials alone; a held sword of the
    // same id does not stop a second one from being added.
    if (auto held = inventory.GetItem(thatItem->m_WeaponID); material && held) {
        inventory.IncreaseAmount(held, 1, true);
        record = held;
    } else {
        // Copied so that the tier and level of this item can change without touching the shared
        // definition.
        record = std::make_shared<PlayerItem>(*thatItem);
        // Fuse materials keep the tier of their definition; the rest start at tier 1, whatever the
        // definition says.
        if (thatItem->m_Type != ItemType::FuseMaterial) record->m_Tier = 1;
        inventory.AddItem(record, 1, save);
    }
    ReportChallenge(ChallengeTypes::Collect, 1, thatItem->m_WeaponID);
    AnalyticsManager::EquipmentAdded(_campaignStage, thatItem->m_WeaponID, thatItem->m_Level, thatItem->m_Tier, source,
                                     1);
    return record;
}

// Loot form: the caller decides the tier. An item that joins a held stack ignores that tier, since
// the stack has one record.
std::shared_ptr<PlayerItem> ProfileManager::AddWeaponToInventory(const std::shared_ptr<Item>& thatItem, bool save,
                                                                 int tier, const std::string& source) {
    if (!thatItem) return nullptr;
    PersistentInventory& inventory = Stored().Inventory();
    // Every stacked kind but fuse materials joins the held stack: a second record would never be looked up.
    if (auto held = inventory.GetItem(thatItem->m_WeaponID); held && StacksInLootForm(thatItem->m_Type)) {
        inventory.IncreaseAmount(held, 1, true);
        // Growth of a stack ends here, so the challenge and the analytics event below are for new
        // records.
        return held;
    }
    auto record = std::make_shared<PlayerItem>(*thatItem);
    // Keeps the tier at 1 or above: 0 and -3 become 1, while 3 stays 3.
    record->m_Tier = tier < 2 ? 1 : tier;
    inventory.AddItem(record, 1, save);
    ReportChallenge(ChallengeTypes::Collect, 1, thatItem->m_WeaponID);
    AnalyticsManager::EquipmentAdded(_campaignStage, thatItem->m_WeaponID, thatItem->m_Level, tier, source, 1);
    return record;
}

// Grows the held stack, or starts one from the item's definition when there is none. Both ways end
// in the same challenge report and event, and the record is returned so the caller can go on with
// it.
std::shared_ptr<PlayerItem> ProfileManager::AddToStack(WeaponID id, int amount, bool save, const StackKind& kind,
                                                       const std::string& source) {
    // Adding nothing makes no record and sends no event. The caller gets null even if a stack is
    // held, so a null result does not mean the item is absent.
    if (amount == 0) return nullptr;
    PersistentInventory& inventory = Stored().Inventory();
    std::shared_ptr<PlayerItem> record = inventory.GetItem(id);
    if (record) {
        // Marked before the increase, so that a save made by that call already includes the mark.
        if (kind.chestKey) record->Seen = true;
        inventory.IncreaseAmount(record, amount, save);
        HSDebug::Log(kind.added);
    } else {
        auto definition = ItemConfig::GetConfigItem(id);
        // Thrown before a record is made, so an unknown id leaves the inventory as it was.
        if (!definition) throw std::out_of_range("ConfigInventory has no item " + NameOf(id));
        record = std::make_shared<PlayerItem>(*definition);
        if (kind.chestKey) {
            // Added without saving, marked, and then saved once. Saving during the add would store
            // the key before it was marked as seen.
            inventory.AddItem(record, amount, false);
            record->Seen = true;
            if (save) inventory.Save();
        } else {
            inventory.AddItem(record, amount, save);
        }
        HSDebug::Log(kind.created);
    }
    if (kind.chestKey) {
        // Runs for grown and new stacks alike, because the number of keys held has changed in both
        // cases.
        if (auto ui = UIManager::Instance()) ui->UpdateShopNotification();
    }
    ReportChallenge(ChallengeTypes::Collect, amount, id);
    // The challenge above gets the real amount, while the event gets it just for kinds with
    // sendsAmount. Adding 5 talent tokens counts 5 for the challenge and sends 1; adding 30
    // upgrade materials sends 30.
    AnalyticsManager::EquipmentAdded(_campaignStage, id, record->m_Level, record->m_Tier,
                                     kind.source ? std::string(kind.source) : source, kind.sendsAmount ? amount : 1);
    return record;
}

std::shared_ptr<PlayerItem> ProfileManager::AddUpgradeMaterialToInventory(WeaponID id, int amount, bool save,
                                                                          const std::string& source) {
    static const StackKind kind{"UpgradeMaterial was added", "UpgradeMaterial was created", nullptr, true, false};
    return AddToStack(id, amount, save, kind, source);
}

std::shared_ptr<PlayerItem> ProfileManager::AddTalentTokenToInventory(WeaponID id, int amount, bool save) {
    static const StackKind kind{"TalentToken was added", "TalentToken was created", "TalentTokenSource", false, false};
    // The empty source is not used, because this kind brings its own.
    return AddToStack(id, amount, save, kind, {});
}

std::shared_ptr<PlayerItem> ProfileManager::AddChestKeyToInventory(WeaponID id, int amount, bool save) {
    static const StackKind kind{"ChestKey was added", "ChestKey was created", "ChestKeySource", false, true};
    return AddToStack(id, amount, save, kind, {});
}

void ProfileManager::ClearInventory() {
    Stored().Inventory().Wipe();
}

// Takes the item out, and with awardMaterials dissolves it into upgrade material and gold that
// depend on its tier. The rewards are credited before the item goes.
void ProfileManager::RemoveWeaponFromInventory(const std::shared_ptr<PlayerItem>& thatItem, bool awardMaterials,
                                               const std::string& source) {
    if (!thatItem) return;
    PersistentInventory& inventory = Stored().Inventory();
    if (awardMaterials) {
        const DissolveRewards reward = Misc().GetDissolveRewards(thatItem->m_Tier);
        AddUpgradeMaterialToInventory(thatItem->m_UpgradeMaterial, reward.UpgradeAmount, true, "Unkown");
        // Added as an animated amount: the stored coins rise now, but the mirror waits for an
        // AddLateCoins call with the same amount.
        AddCoins(reward.GoldAmount, true);
    }
    const auto removed = thatItem;  // the record may be the list's last holder of itself
    inventory.RemoveItem(removed);
    AnalyticsManager::EquipmentRemoved(_campaignStage, removed->m_WeaponID, removed->m_Level, removed->m_Tier, source);
    OnItemUpdate.Raise();
}

// Uses up part of a stack and gives nothing back. Spending 3 of 5 leaves 2; spending 5 of 5, or
// more than is held, removes the record.
void ProfileManager::SpendMaterialWithoutRewards(const std::shared_ptr<PlayerItem>& thatItem, int spendAmount) {
    if (!thatItem) return;
    PersistentInventory& inventory = Stored().Inventory();
    // Subtracts in 64 bits, because a negative spendAmount near the 32-bit limit could overflow an
    // int.
    if (static_cast<std::int64_t>(thatItem->m_Amount) - spendAmount <= 0) {
        // The screen drops its entry first, while the record is still in the inventory.
        if (auto screen = EquipmentScreenOf()) screen->RemoveItemFromInventory(*thatItem);
        RemoveWeaponFromInventory(thatItem, false, "unkown");
        // RemoveWeaponFromInventory has already raised OnItemUpdate, so going on would raise it a
        // second time.
        return;
    }
    inventory.DecreaseAmount(thatItem, spendAmount, true);
    OnItemUpdate.Raise();
}

// Raises an item by one level for material and gold. The checks run in the order material, gold,
// level limit, and the first that fails picks the pop-up. What can still throw on missing tuning
// is looked up before the payment, so a failure there costs the player nothing.
void ProfileManager::UpgradeWeaponInInventory(const std::shared_ptr<PlayerItem>& thatItem, int UpgradeMaterialAmount,
                                              int GoldAmount) {
    if (!thatItem) return;
    PersistentInventory& inventory = Stored().Inventory();
    const WeaponID material = thatItem->m_UpgradeMaterial;
    if (HeldAmount(material) < UpgradeMaterialAmount) {
        // Picks the wording of the refusal: the weapon and hero materials give the weapon message,
        // other materials the armour one.
        const bool weaponMaterial =
            material == WeaponID::WeaponUpgrade || material == WeaponID::CharacterUpgradeMaterial;
        Refuse(weaponMaterial ? ErrorType::NoWeaponScroll : ErrorType::NoArmorScroll, false);
        return;
    }
    if (_coins < GoldAmount) {
        Refuse(ErrorType::NoGold, false);
        return;
    }
    const int tier = thatItem->m_Tier;
    const float cap = Misc().MaxLevelPerTier(tier);
    // Written as a negated comparison so that a limit that is not a number is refused as well.
    // With a limit of 10, level 9 passes and level 10 is refused.
    if (!(cap > static_cast<float>(thatItem->m_Level))) {
        Refuse(ErrorType::MaxLevel, false);
        return;
    }
    // True when this upgrade reaches the limit: level 9 with a limit of 10 gives 10 == 10 and
    // earns the bonus XP, level 8 does not. The sum is done in 64 bits so that adding 1 cannot
    // overflow.
    if (cap == static_cast<float>(static_cast<std::int64_t>(thatItem->m_Level) + 1)) {
        auto rewards = MaxItemLevelRewards::Instance();
        if (!rewards) throw std::logic_error("Not initialized.");
        AddUserExp(rewards->XpFromMaxingTier(tier));
        if (auto ui = UIManager::Instance()) ui->WeaponReachedMaxLevel();
    }
    inventory.DecreaseAmount(material, UpgradeMaterialAmount, true);
    RemoveCoins(GoldAmount, true);
    // Looks the record up by its own ID instead of its weapon id, which several items may share.
    // The inventory's record is the one to raise, as the caller's pointer need not be the same
    // object.
    auto stored = inventory.GetItem(thatItem->ID);
    inventory.IncreaseLevel(stored);
    const int newLevel = stored ? stored->m_Level : thatItem->m_Level;
    AnalyticsManager::EquipmentUpgraded(CurrentLevelNumber(), thatItem->m_WeaponID, newLevel, TotalTalentLevel(),
                                        _coins, GoldAmount);
    ReportChallenge(ChallengeTypes::Upgrade, 1, thatItem->m_WeaponID);
    // RemoveCoins raised this before the level went up; this second call lets listeners show the
    // new level.
    OnCurrencyUpdate.Raise();
    OnUpgradeConfirmed.Raise();
}

// Raises the tier without asking a price or testing a limit, so the caller has to settle both. An
// item the inventory does not hold is ignored without an event.
void ProfileManager::UpgradeWeaponTier(const std::shared_ptr<PlayerItem>& thatItem) {
    if (!thatItem) return;
    PersistentInventory& inventory = Stored().Inventory();
    auto stored = inventory.GetItem(thatItem->ID);
    if (!stored) return;
    inventory.IncreaseTier(stored);
    AnalyticsManager::FuseEvent(NameOf(stored->m_WeaponID), stored->m_Tier, _campaignStage);
    OnItemUpdate.Raise();
}

// Decides whether an item may be equipped, without changing or showing anything; an empty result
// means yes. A second-hand item is refused while the main weapon needs both hands, and a main
// weapon is refused if its class is not among those of the equipped hero.
std::optional<ErrorType> ProfileManager::EquipRefusal(const PlayerItem& thatItem) {
    // Without a profile there is nothing to compare with, so no objection is raised.
    if (!PlayerPersistence) return std::nullopt;
    IPlayerPersistence& profile = *PlayerPersistence;
    if (thatItem.m_SubType == ItemSubType::SecondaryWeapon) {
        auto primary = EquippedInSlot(profile.Inventory(), ItemSubType::PrimaryWeapon);
        if (primary && IsTwoHanded(primary->m_Attribute)) return ErrorType::TwoHandedWeapon;
    }
    if (thatItem.m_SubType == ItemSubType::PrimaryWeapon) {
        auto heroes = CharacterConfig::Instance();
        auto hero = profile.CharacterInventory().GetEquippedCharacter();
        // The class check is skipped until the hero table is loaded and a hero is equipped.
        if (heroes && heroes->CharacterConfigLoaded && hero) {
            auto definition = heroes->GetCharacterConfigData(hero->CharacterType);
            // A hero missing from the table gives an empty list, so a main weapon is refused then.
            // EquipCharacterInventory takes the opposite course and leaves the weapon on.
            const auto& classes = definition ? definition->AvailableWeaponClasses : std::vector<ItemClass>{};
            if (std::find(classes.begin(), classes.end(), thatItem.m_Attribute) == classes.end())
                return ErrorType::wrongcharacter;
        }
    }
    return std::nullopt;
}

// Puts an item into the slot of its sub type. The refusal is tested before anything moves, then
// the slot is emptied, a second-hand item gives way to a two-handed weapon, and the new item goes
// in.
void ProfileManager::EquipWeaponInInventory(const std::shared_ptr<PlayerItem>& thatItem, bool donttriggerItemUpdate) {
    if (!thatItem) return;
    IPlayerPersistence& profile = Stored();
    PersistentInventory& inventory = profile.Inventory();
    auto hero = profile.CharacterInventory().GetEquippedCharacter();
    if (auto refusal = EquipRefusal(*thatItem)) {
        Refuse(*refusal, true);
        return;
    }
    auto self = Instance();
    // Equip events are held back during the start tutorial; CompleteTutorial clears the flag.
    if (self && !self->StartTutorial) {
        // The starter kit is equipped during start-up, before the level table has loaded: no level is current yet.
        auto table = LevelConfig::Instance();
        if (auto levels = LevelManager::Instance();
            levels && table && table->LevelonfigLoaded && levels->CurrentLevel()) {
            AnalyticsManager::SendEquipEvent(levels->CurrentLevel()->LevelNumber, thatItem->m_WeaponID,
                                             TotalTalentLevel(),
                                             hero ? hero->CharacterType : CharacterTypes::Brindlecove);
            if (thatItem->m_SubType == ItemSubType::Consumable)
                AnalyticsManager::ConsumableEquipped(NameOf(thatItem->m_WeaponID));
        }
    }
    // Empties the slot first, so the new item replaces the old one instead of joining it.
    inventory.UnEquipItem(thatItem->m_SubType, false);
    // The other half of the two-handed rule. EquipRefusal turns down a shield next to a two-handed
    // weapon; here the weapon is the newcomer, so the shield is taken off and the screen is told
    // to drop it.
    if (IsTwoHanded(thatItem->m_Attribute)) {
        if (auto shield = EquippedInSlot(inventory, ItemSubType::SecondaryWeapon)) {
            inventory.UnEquipItem(shield, false);
            if (auto screen = EquipmentScreenOf()) screen->RemoveItemFromEquipped(*shield);
        }
    }
    inventory.EquipItem(thatItem);
    UISoundManager::PlaySound(UISound::EquipItemSound);
    ReportChallenge(ChallengeTypes::Equip, 1, thatItem->m_WeaponID);
    // The mirror is tested so that the tutorial step is completed and stored once, not at each
    // change of gloves. The two lines below do the same for legs and chest.
    if (thatItem->m_SubType == ItemSubType::Glove && !_equipGlovesTutorialCompleted) CompleteEquipGlovesTutorial();
    if (thatItem->m_SubType == ItemSubType::LowerBody && !_equipLegsCompleted) CompleteEquipLegsTutorial();
    if (thatItem->m_SubType == ItemSubType::UpperBody && !_equipChestutorialCompleted) CompleteEquipChestTutorial();
    if (!donttriggerItemUpdate) OnItemUpdate.Raise();
}

// Clears the slot by the item's sub type, so what comes off is whatever the slot holds; the item
// passed in just names the slot.
void ProfileManager::UnequipWeaponInInventory(const std::shared_ptr<PlayerItem>& thatItem, bool donttriggerItemUpdate) {
    if (!thatItem) return;
    Stored().Inventory().UnEquipItem(thatItem->m_SubType, true);
    if (!donttriggerItemUpdate) OnItemUpdate.Raise();
}

}  // namespace game
