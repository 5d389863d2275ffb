#pragma once
// The stored run in progress (key "SavedArenaProgress"), kept so that an unfinished run can be resumed: level,
// arenas done, hero health, death and revive state, run level and XP, the perks held (a perk of tier t listed t
// times), loot, materials, gold and drops. The properties and the list additions stay in memory; only
// PerkListAddPerk, SaveAll and the base Save write the key.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "combat/perks/Perks.h"
#include "heroes/items/PlayerItem.h"
#include "playerdata/PersistentObject.h"

namespace game {

/// An upgrade material picked up in the run, at most one entry per material.
struct UpgradeMaterialItemCount {
    WeaponID ItemId = WeaponID::Weapon5;
    int count = 0;

    JSON_FIELDS(UpgradeMaterialItemCount, ItemId, count);
};

struct Progress {
    int level = 0;
    bool dead = false;
    bool reviveUsed = false;
    float health = 0;
    int arenaNumber = 0;
    int playerLevel = 0;
    int playerExp = 0;
    int displayedArenasDone = 0;
    int displayedMaxArenas = 0;
    std::optional<std::vector<Perks>> perksList;
    std::optional<std::vector<std::shared_ptr<PlayerItem>>> playerLoot;
    std::optional<std::vector<std::shared_ptr<UpgradeMaterialItemCount>>> playerUpgradeMats;
    int gold = 0;
    int dropsReceivedFromEnemies = 0;

    JSON_FIELDS(Progress, level, dead, reviveUsed, health, arenaNumber, playerLevel, playerExp, displayedArenasDone,
                displayedMaxArenas, perksList, playerLoot, playerUpgradeMats, gold, dropsReceivedFromEnemies);
};

struct ArenaProgressContainer {
    game::Progress Progress;

    ArenaProgressContainer() = default;
    explicit ArenaProgressContainer(game::Progress progress) : Progress(std::move(progress)) {}

    JSON_FIELDS(ArenaProgressContainer, Progress);
};

class PersistentArenaProgress : public PersistentRecord<ArenaProgressContainer> {
public:
    explicit PersistentArenaProgress(std::string key)
        : PersistentRecord(std::move(key), ArenaProgressContainer(game::Progress{})) {}

    int SavedLevel() const { return value_.Progress.level; }
    void SetSavedLevel(int value) { value_.Progress.level = value; }
    float SavedHealth() const { return value_.Progress.health; }
    void SetSavedHealth(float value) { value_.Progress.health = value; }
    bool SavedDeathState() const { return value_.Progress.dead; }
    void SetSavedDeathState(bool value) { value_.Progress.dead = value; }
    bool ReviveUsed() const { return value_.Progress.reviveUsed; }
    void SetReviveUsed(bool value) { value_.Progress.reviveUsed = value; }
    int SavedArenaNumber() const { return value_.Progress.arenaNumber; }
    void SetSavedArenaNumber(int value) { value_.Progress.arenaNumber = value; }
    int SavedPlayerLevel() const { return value_.Progress.playerLevel; }
    void SetSavedPlayerLevel(int value) { value_.Progress.playerLevel = value; }
    int SavedPlayerExp() const { return value_.Progress.playerExp; }
    void SetSavedPlayerExp(int value) { value_.Progress.playerExp = value; }
    int SavedDisplayedArenasDone() const { return value_.Progress.displayedArenasDone; }
    void SetSavedDisplayedArenasDone(int value) { value_.Progress.displayedArenasDone = value; }
    int SavedDisplayedMaxArenas() const { return value_.Progress.displayedMaxArenas; }
    void SetSavedDisplayedMaxArenas(int value) { value_.Progress.displayedMaxArenas = value; }
    int SavedGold() const { return value_.Progress.gold; }
    void SetSavedGold(int value) { value_.Progress.gold = value; }
    int DropsReceived() const { return value_.Progress.dropsReceivedFromEnemies; }
    void SetDropsReceived(int value) { value_.Progress.dropsReceivedFromEnemies = value; }

    /// The perk's entries become exactly `tier` entries (none for 0 or less), then saves.
    void PerkListAddPerk(Perks newPerk, int tier);
    void PerkListRemovePerk(Perks perk);
    std::optional<std::vector<Perks>>& PerkListGetPerks() { return value_.Progress.perksList; }
    void PerkListClearPerks();

    void PlayerLootAddItem(std::shared_ptr<PlayerItem> newItem);
    std::optional<std::vector<std::shared_ptr<PlayerItem>>>& PlayerLootGetItems() { return value_.Progress.playerLoot; }
    void PlayerLootClearItems();

    /// Adds the count to the material's entry, making it when missing.
    void PlayerUpgradeAddMats(std::pair<WeaponID, int> material);
    std::optional<std::vector<std::shared_ptr<UpgradeMaterialItemCount>>>& PlayerUpgradeGetMats() {
        return value_.Progress.playerUpgradeMats;
    }
    void PlayerUpgradeClearMats();

    void SaveAll() { Save(); }
};

}  // namespace game
