/*
 * Stores, finds and changes the owned items in `value_`, and asks the hero list which hero is
 * equipped whenever a call does not name one. Equipping is a flag per hero type on each item, so
 * one item can be equipped for several heroes. The hero list is held by reference and must outlive
 * this record. Lowering an amount also reaches into the UI, when there is one, to keep the
 * equipment screen and shop notification in step.
 */
#include "playerdata/PersistentInventory.h"

#include <algorithm>
#include <cstdint>

#include "heroes/items/ItemConfig.h"
#include "heroes/screens/EquipmentScreen.h"
#include "shell/UIManager.h"

namespace game {

namespace {

// Skips null entries before calling `pred`, and gives null when nothing matches.
template <class List, class Pred>
std::shared_ptr<PlayerItem> FirstWhere(const List& list, Pred pred) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item && pred(*item); });
    return it == list.end() ? nullptr : *it;
}

}  // namespace

void PersistentInventory::AddItem(ItemRef item, int amount, bool save) {
    if (!item) return;
    // Overwrites whatever amount the item arrived with. The list shares the object, so the
    // caller's pointer sees this change too.
    item->m_Amount = amount;
    item->Seen = item->m_Type != ItemType::Equipment && item->m_Type != ItemType::Consumable;
    value_.InventoryList.push_back(std::move(item));
    if (save) Save();
}

void PersistentInventory::RemoveItem(const ItemRef& item) {
    if (!item) return;
    const std::string id = item->ID;  // the item may be the last holder of itself
    std::erase_if(value_.InventoryList, [&id](const ItemRef& held) { return held && held->ID == id; });
    Save();
}

PersistentInventory::ItemRef PersistentInventory::GetItem(WeaponID id) const {
    return FirstWhere(value_.InventoryList, [id](const PlayerItem& item) { return item.m_WeaponID == id; });
}

PersistentInventory::ItemRef PersistentInventory::GetItem(const std::string& id) const {
    return FirstWhere(value_.InventoryList, [&id](const PlayerItem& item) { return item.ID == id; });
}

PersistentInventory::ItemRef PersistentInventory::GetItemOfSubtype(ItemSubType subType) const {
    return FirstWhere(value_.InventoryList, [subType](const PlayerItem& item) { return item.m_SubType == subType; });
}

// The list is only searched, which is why this can be const; the flag changes on the passed item.
// An item without per-hero flags, or without an entry for `hero`, is left as it is, since no entry
// is added.
void PersistentInventory::SetEquipped(PlayerItem& item, CharacterTypes hero, bool active) const {
    const bool held = FirstWhere(value_.InventoryList, [&](const PlayerItem& other) {
                          return other.ID == item.ID && other.m_WeaponID == item.m_WeaponID;
                      }) != nullptr;
    if (!held || !item.CharacterActive) return;
    for (ActivePerCharacter& entry : *item.CharacterActive) {
        if (entry.Character == hero) {
            entry = ActivePerCharacter(active, hero);
            return;
        }
    }
}

void PersistentInventory::EquipItem(const ItemRef& item) {
    if (!item) return;
    // This default also stands when there are heroes but none is equipped.
    CharacterTypes hero = CharacterTypes::Brindlecove;
    if (heroes_.Count() > 0) {
        if (auto equipped = heroes_.GetEquippedCharacter()) hero = equipped->CharacterType;
    }
    // Other items of the same subtype keep their flags, so a caller that wants only one equipped
    // has to unequip the old one itself.
    SetEquipped(*item, hero, true);
    item->Seen = true;
    Save();
}

void PersistentInventory::EquipItem(WeaponID id) {
    if (ItemRef item = GetItem(id)) EquipItem(item);
}

void PersistentInventory::UnEquipItem(const ItemRef& item, bool save) {
    if (!item) return;
    // Without an equipped hero no flag is cleared, yet a requested save still happens.
    if (auto equipped = heroes_.GetEquippedCharacter()) SetEquipped(*item, equipped->CharacterType, false);
    if (save) Save();
}

void PersistentInventory::UnEquipItem(const ItemRef& item, CharacterTypes hero, bool save) {
    if (!item) return;
    SetEquipped(*item, hero, false);
    if (save) Save();
}

void PersistentInventory::UnEquipItem(ItemSubType subType, bool save) {
    auto equipped = heroes_.GetEquippedCharacter();
    if (!equipped) return;
    const CharacterTypes hero = equipped->CharacterType;
    // Both conditions are needed: GetItemOfSubtype could return an unequipped item that stands
    // earlier in the list. When nothing matches, nothing is saved either.
    ItemRef item = FirstWhere(value_.InventoryList, [&](const PlayerItem& held) {
        return held.m_SubType == subType && held.GetActiveForSpecificHero(hero);
    });
    if (item) UnEquipItem(item, save);
}

std::vector<PersistentInventory::ItemRef> PersistentInventory::GetEquippedItems() const {
    auto equipped = heroes_.GetEquippedCharacter();
    if (!equipped) return {};
    return GetEquippedItemsForCharacter(equipped->CharacterType);
}

std::vector<PersistentInventory::ItemRef> PersistentInventory::GetEquippedItemsForCharacter(CharacterTypes type) const {
    std::vector<ItemRef> out;
    for (const ItemRef& item : value_.InventoryList)
        if (item && item->GetActiveForSpecificHero(type)) out.push_back(item);
    return out;
}

void PersistentInventory::IncreaseAmount(const ItemRef& item, int amount, bool save) {
    if (!item) return;
    item->m_Amount += amount;
    if (save) Save();
}

void PersistentInventory::IncreaseAmount(WeaponID id, int amount, bool save) {
    if (ItemRef item = GetItem(id)) IncreaseAmount(item, amount, save);
}

void PersistentInventory::DecreaseAmount(const ItemRef& item, int amount, bool save) {
    if (!item) return;
    auto ui = UIManager::Instance();
    // The subtraction is done in 64 bits so that the test cannot overflow. With 3 held, taking 3
    // gives 0 and removes the item from the screen, while taking 2 leaves 1 and keeps it there.
    if (ui && ui->EquipmentScreen && static_cast<std::int64_t>(item->m_Amount) - amount <= 0) {
        if (auto screen = ui->EquipmentScreen->Get<EquipmentScreen>()) screen->RemoveItemFromInventory(*item);
    }
    // Unsigned arithmetic wraps instead of overflowing, and the result is not clamped: 5 less 8 is
    // stored as -3.
    item->m_Amount = static_cast<int>(static_cast<std::uint32_t>(item->m_Amount) - static_cast<std::uint32_t>(amount));
    // The kind is read from the configured definition, not from the item's own m_Type. The
    // notification is refreshed after the amount has been lowered.
    auto definition = ItemConfig::GetConfigItem(item->m_WeaponID);
    if (ui && definition && definition->m_Type == ItemType::Keys) ui->UpdateShopNotification();
    if (save) Save();
}

void PersistentInventory::DecreaseAmount(WeaponID id, int amount, bool save) {
    if (ItemRef item = GetItem(id)) DecreaseAmount(item, amount, save);
}

// Raises the passed record directly, with no upper limit applied here.
void PersistentInventory::IncreaseLevel(const ItemRef& item) {
    if (!item) return;
    ++item->m_Level;
    Save();
}

void PersistentInventory::IncreaseTier(const ItemRef& item) {
    if (!item) return;
    ++item->m_Tier;
    Save();
}

void PersistentInventory::MarkSeen(const ItemRef& item, bool save) {
    if (!item) return;
    item->Seen = true;
    if (save) Save();
}

void PersistentInventory::Wipe() {
    value_.InventoryList.clear();
    Save();
}

}  // namespace game
