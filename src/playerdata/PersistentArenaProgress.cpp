/*
 * Edits the lists of the run in progress inside value_. Each list is optional: the add methods
 * create it when absent, while the remove and clear methods leave an absent one alone. Only adding
 * a perk saves at once, so after the other edits the caller has to save.
 */
#include "playerdata/PersistentArenaProgress.h"

#include <algorithm>

namespace game {

void PersistentArenaProgress::PerkListAddPerk(Perks newPerk, int tier) {
    auto& perks = value_.Progress.perksList;
    if (!perks) perks.emplace();
    // Old entries go first so that the tier replaces the count: a perk listed twice and set to
    // tier 3 ends with three entries, not five, now at the end of the list.
    std::erase(*perks, newPerk);
    for (int i = 0; i < tier; ++i) perks->push_back(newPerk);
    Save();
}

void PersistentArenaProgress::PerkListRemovePerk(Perks perk) {
    if (auto& perks = value_.Progress.perksList) std::erase(*perks, perk);
}

void PersistentArenaProgress::PerkListClearPerks() {
    if (auto& perks = value_.Progress.perksList) perks->clear();
}

void PersistentArenaProgress::PlayerLootAddItem(std::shared_ptr<PlayerItem> newItem) {
    auto& loot = value_.Progress.playerLoot;
    if (!loot) loot.emplace();
    loot->push_back(std::move(newItem));
}

void PersistentArenaProgress::PlayerLootClearItems() {
    // The list stays present but empty.
    if (auto& loot = value_.Progress.playerLoot) loot->clear();
}

void PersistentArenaProgress::PlayerUpgradeAddMats(std::pair<WeaponID, int> material) {
    auto& mats = value_.Progress.playerUpgradeMats;
    if (!mats) mats.emplace();
    auto it = std::find_if(mats->begin(), mats->end(),
                           [&](const auto& entry) { return entry && entry->ItemId == material.first; });
    // Counts add up in one entry: 3 held plus 2 gives 5.
    if (it != mats->end()) {
        (*it)->count += material.second;
    } else {
        auto entry = std::make_shared<UpgradeMaterialItemCount>();
        entry->ItemId = material.first;
        entry->count = material.second;
        mats->push_back(std::move(entry));
    }
}

void PersistentArenaProgress::PlayerUpgradeClearMats() {
    if (auto& mats = value_.Progress.playerUpgradeMats) mats->clear();
}

}  // namespace game
