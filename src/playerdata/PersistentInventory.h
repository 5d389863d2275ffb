#pragma once
// The stored item list (key "Inventory"): every owned item with its amount, level, tier, seen flag and one
// equipped flag per hero type. It only stores, looks up and changes what it is told; the game rules (prices,
// limits, which kinds stack) belong to the profile. Look-ups walk the list in stored order, the first match
// wins, and they hand out the items themselves.
//
// "The equipped hero" is the hero list's GetEquippedCharacter, which this record is given at construction.

#include <memory>
#include <string>
#include <vector>

#include "heroes/items/PlayerItem.h"
#include "playerdata/PersistentCharacterInventory.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct PLayerInventoryContainer {
    std::vector<std::shared_ptr<PlayerItem>> InventoryList;

    JSON_FIELDS(PLayerInventoryContainer, InventoryList);
};

class PersistentInventory : public PersistentRecord<PLayerInventoryContainer> {
public:
    using ItemRef = std::shared_ptr<PlayerItem>;

    PersistentInventory(std::string key, const PersistentCharacterInventory& heroes)
        : PersistentRecord(std::move(key), {}), heroes_(heroes) {}

    /// Appends the item (no test for a held copy) with `amount`; equipment and consumables start unseen, every
    /// other kind seen.
    void AddItem(ItemRef item, int amount, bool save);
    /// Removes every record with the item's ID, then saves.
    void RemoveItem(const ItemRef& item);
    bool HasItem(WeaponID id) const { return GetItem(id) != nullptr; }
    ItemRef GetItem(WeaponID id) const;
    ItemRef GetItem(const std::string& id) const;
    /// The first record of that subtype, equipped or not.
    ItemRef GetItemOfSubtype(ItemSubType subType) const;
    /// Equips the item for the equipped hero (hero type 0 when there are no heroes), marks it seen and saves.
    void EquipItem(const ItemRef& item);
    void EquipItem(WeaponID id);
    /// Clears the item's flag for the equipped hero.
    void UnEquipItem(const ItemRef& item, bool save);
    /// Clears the item's flag for hero type `hero`, equipped or not.
    void UnEquipItem(const ItemRef& item, CharacterTypes hero, bool save);
    /// Unequips the equipped hero's first equipped record of that subtype.
    void UnEquipItem(ItemSubType subType, bool save);
    /// A new list of what the equipped hero has equipped; empty when there is no equipped hero.
    std::vector<ItemRef> GetEquippedItems() const;
    std::vector<ItemRef> GetEquippedItemsForCharacter(CharacterTypes type) const;
    /// Adds `amount` to the given record only.
    void IncreaseAmount(const ItemRef& item, int amount, bool save);
    /// Adds `amount` to the first record of that id.
    void IncreaseAmount(WeaponID id, int amount, bool save);
    /// Lowers the amount; the record stays, also at 0 or below.
    void DecreaseAmount(const ItemRef& item, int amount, bool save);
    void DecreaseAmount(WeaponID id, int amount, bool save);
    void IncreaseLevel(const ItemRef& item);
    /// Tier + 1; the level stays.
    void IncreaseTier(const ItemRef& item);
    void MarkSeen(const ItemRef& item, bool save);
    void Wipe();
    int Count() const { return static_cast<int>(value_.InventoryList.size()); }
    std::vector<ItemRef>& AllItems() { return value_.InventoryList; }

private:
    // Sets `hero`'s flag when the list holds a record with the item's ID and id; the entry keeps its place.
    void SetEquipped(PlayerItem& item, CharacterTypes hero, bool active) const;

    const PersistentCharacterInventory& heroes_;
};

}  // namespace game
