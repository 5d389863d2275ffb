#pragma once
// The stored talent list (key "Talents"): the owned talents, each with one level per hero type. Whether the list
// holds a talent is a test of identity: a second record of the same kind made as a new object is appended.
// Levels are read and changed for the equipped hero of the hero list given at construction.

#include <memory>
#include <string>
#include <vector>

#include "heroes/talents/PlayerTalent.h"
#include "playerdata/PersistentCharacterInventory.h"
#include "playerdata/PersistentObject.h"

namespace game {

struct PLayerTalentsContainer {
    std::vector<std::shared_ptr<PlayerTalent>> InventoryList;

    JSON_FIELDS(PLayerTalentsContainer, InventoryList);
};

class PersistentTalents : public PersistentRecord<PLayerTalentsContainer> {
public:
    using TalentRef = std::shared_ptr<PlayerTalent>;

    PersistentTalents(std::string key, const PersistentCharacterInventory& heroes)
        : PersistentRecord(std::move(key), {}), heroes_(heroes) {}

    /// Appends the talent unless this same object is held, then saves.
    void AddTalent(TalentRef talent);
    /// Appends, in order, each element not already held as the same object.
    void AddTalents(const std::vector<TalentRef>& talents, bool save);
    /// The equipped hero's level of the talent + 1, with no upper bound here.
    void UpgradeTalent(const TalentRef& talent, bool save);
    /// Every talent's level for the equipped hero back to 0; other heroes keep theirs. Saves once.
    void ResetAll();
    TalentRef GetTalent(TalentIds type) const;
    std::vector<TalentRef>& GetAllTalents() { return value_.InventoryList; }
    int Count() const { return static_cast<int>(value_.InventoryList.size()); }
    void ManualSave() { Save(); }

private:
    bool Holds(const TalentRef& talent) const;
    // Replaces the equipped hero's entry of `talent` in place; nothing without an equipped hero or an entry.
    void SetLevel(PlayerTalent& talent, int level, bool relative) const;

    const PersistentCharacterInventory& heroes_;
};

}  // namespace game
