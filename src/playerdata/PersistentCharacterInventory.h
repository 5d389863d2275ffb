#pragma once
// The stored hero list (key "CharacterInventory"): one record per hero type with its level, prestige tier,
// unlock state, energy and the flag of the equipped hero. Look-ups walk the list in stored order and the first
// match wins; they hand out the records themselves.

#include <memory>
#include <string>
#include <vector>

#include "heroes/characters/PlayerCharacter.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct PLayerCharacterInventoryContainer {
    std::vector<std::shared_ptr<PlayerCharacter>> CharacterInventoryList;

    JSON_FIELDS(PLayerCharacterInventoryContainer, CharacterInventoryList);
};

class PersistentCharacterInventory : public PersistentRecord<PLayerCharacterInventoryContainer> {
public:
    using Hero = std::shared_ptr<PlayerCharacter>;

    explicit PersistentCharacterInventory(std::string key) : PersistentRecord(std::move(key), {}) {}

    /// Appends the record; `amount` is not used.
    void AddCharacter(Hero item, int amount, bool save);
    bool HasCharacter(CharacterTypes type) const;
    /// `Unlocked` of the first record of that type; false when there is none.
    bool IsCharacterUnlocked(CharacterTypes type) const;
    std::vector<Hero>& GetAllPlayerCharacters() { return value_.CharacterInventoryList; }
    std::vector<Hero>& AllItems() { return value_.CharacterInventoryList; }
    /// Marks the records of that hero's type equipped and every other one not, then saves.
    void EquipCharacter(const Hero& character);
    void EquipCharacter(CharacterTypes type);
    /// Unlocks the first record of the character's type (not necessarily the same object).
    void UnlockCharacter(const Hero& character, bool save);
    void UnlockCharacter(CharacterTypes type, bool save);
    /// In the hero try-out level the try-out type's record, otherwise the first active one; none when none is.
    Hero GetEquippedCharacter() const;
    Hero GetItem(CharacterTypes type) const;
    Hero GetItem(const std::string& id) const;
    void IncreaseLevel(const Hero& item);
    void IncreaseLevel(CharacterTypes type);
    /// Tier + 1 and the level back to 1.
    void IncreaseTier(const Hero& item);
    void Wipe();
    int Count() const { return static_cast<int>(value_.CharacterInventoryList.size()); }

    /// A regain time that is no date and time (the record's only field that reads but cannot be used) becomes
    /// the current time, as for a new hero, so that energy goes on coming back.
    std::string Mend(PLayerCharacterInventoryContainer& value) override;
};

}  // namespace game
