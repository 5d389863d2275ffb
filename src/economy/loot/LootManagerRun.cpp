// The run's running loot: gathered from each roll, mirrored in the saved unfinished run, restored on resume and
// cleared when the run ends.

#include <algorithm>

#include "economy/drops/ItemDropEffect.h"
#include "economy/loot/LootManager.h"
#include "economy/rewards/RewardWrapper.h"
#include "foundation/random/WeightedRandomizer.h"
#include "heroes/items/ItemConfig.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/LevelManager.h"
#include "platform/core/Log.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

namespace {

// Points into the profile's own saved run, so changes made through it reach that record directly.
// Null while there is no persistence; callers then work on the in-memory loot alone.
PersistentArenaProgress* SavedRun() {
    return ProfileManager::PlayerPersistence ? &ProfileManager::PlayerPersistence->SavedArenaProgress() : nullptr;
}

// Lists an item for display once. Items are compared by pointer, so the same object given twice
// keeps one row, while two separate items of one kind get two. A row already there keeps its flag;
// a new one starts with false.
void Present(LootUI& ui, const std::shared_ptr<PlayerItem>& item) {
    auto found = std::find_if(ui.ItemList.begin(), ui.ItemList.end(), [&](const auto& e) { return e.first == item; });
    if (found == ui.ItemList.end()) ui.ItemList.emplace_back(item, false);
}

// Upgrade materials keep their key with a count of 0; ids of another type, or without a
// definition, are removed. An upgrade material at 5 and a consumable at 2 leave just the material,
// at 0.
void ZeroMaterials(std::map<WeaponID, int>& materials) {
    for (auto it = materials.begin(); it != materials.end();) {
        auto definition = ItemConfig::GetConfigItem(it->first);
        if (definition && definition->m_Type == ItemType::UpgradeMaterial) {
            it->second = 0;
            ++it;
        } else {
            // Erasing invalidates this iterator, so the loop goes on from the one erase returns
            // and must not advance again.
            it = materials.erase(it);
        }
    }
}

}  // namespace

void LootManager::StartGame() {
    IsInGame = true;
    // The fallback for the whole method: it stands when there is no level or stage, when the
    // weights are missing or empty, and when the drawn key cannot be parsed.
    maxEnemyItemDropsForThisLevel = 1;
    std::shared_ptr<StageData> stage;
    if (auto levels = LevelManager::Instance())
        if (auto level = levels->CurrentLevel()) stage = level->Stage(levels->CurrentStageInLevel());
    if (stage && stage->MaxEnemyItemDropWeights && !stage->MaxEnemyItemDropWeights->empty()) {
        auto weights = *stage->MaxEnemyItemDropWeights;
        const std::string key = WeightedRandomizer<std::string>::From(weights).TakeOne();
        try {
            // A throw from stoi comes before the assignment, so the 1 set above survives. Key "3"
            // gives a cap of 3; a key without leading digits, or too large for an int, lands in
            // the handler.
            maxEnemyItemDropsForThisLevel = std::stoi(key);
        } catch (const std::exception&) {
            // A key that is not a number caps the run at one item, as a missing map does.
            platform::Log::Warning("MaxEnemyItemDropWeights key \"" + key + "\" is not a number; using 1");
        }
    } else {
        platform::Log::Info(
            "Level does not have MaxEnemyItemDropWeights, Default setting to 1, please add MaxEnemyItemDropWeights to "
            "this level");
    }
    itemsGainedFromEnemiesThisLevel = 0;
}

// Adds one roll to the running loot, its display copy and, when a profile is present, the saved
// run. It pays nothing into the profile's balances.
void LootManager::SaveInGameLoot(const Loot& loot) {
    auto saved = SavedRun();
    InGameLoot.goldAmount += loot.goldAmount;
    InGameLootUI.goldAmount = InGameLoot.goldAmount;
    for (const auto& [id, amount] : loot.UpgradeList) {
        InGameLoot.UpgradeList[id] += amount;
        InGameLootUI.UpgradeList[id] += amount;
        if (saved) saved->PlayerUpgradeAddMats({id, amount});
    }
    for (const auto& item : loot.ItemList) {
        InGameLoot.ItemList.push_back(item);
        Present(InGameLootUI, item);
        if (saved) saved->PlayerLootAddItem(item);
    }
    // Saved gold is the run's total, not this roll's share: with 30 gathered, a roll of 20 stores
    // 50. Items and materials are sent as single additions instead.
    if (saved) saved->SetSavedGold(InGameLoot.goldAmount);
}

// Refills the in-memory loot from the saved run without writing back to it. Items and materials
// are added to what is already held, so a second call would count them twice.
void LootManager::AddSavedLoot() {
    auto saved = SavedRun();
    if (!saved) return;
    if (auto& items = saved->PlayerLootGetItems()) {
        for (const auto& item : *items) {
            InGameLoot.ItemList.push_back(item);
            Present(InGameLootUI, item);
        }
    }
    if (auto& materials = saved->PlayerUpgradeGetMats()) {
        for (const auto& entry : *materials) {
            if (!entry) continue;
            InGameLoot.UpgradeList[entry->ItemId] += entry->count;
            InGameLootUI.UpgradeList[entry->ItemId] += entry->count;
        }
    }
    // Assigned rather than added, because the saved figure is already a run total.
    InGameLoot.goldAmount = saved->SavedGold();
    InGameLootUI.goldAmount = saved->SavedGold();
}

void LootManager::EndGame() {
    IsInGame = false;
    InGameLoot.goldAmount = 0;
    InGameLoot.ItemList.clear();
    if (auto saved = SavedRun()) saved->PlayerLootClearItems();
    ZeroMaterials(InGameLoot.UpgradeList);
    InGameLootUI.goldAmount = 0;
    InGameLootUI.ItemList.clear();
    ZeroMaterials(InGameLootUI.UpgradeList);
}

void LootManager::CompletedArenaLoot() {
    // References to objects that no longer exist are dropped first, since the loop below
    // dereferences each remaining pick-up. Health pick-ups are then set moving; the item list is
    // just pruned.
    auto gone = [](const platform::Ref<platform::Object>& o) { return !o; };
    std::erase_if(HealthCurrentlyOnTheFloor, gone);
    std::erase_if(ItemsCurrentlyOnTheFloor, gone);
    for (const auto& pickUp : HealthCurrentlyOnTheFloor)
        if (auto effect = pickUp->Get<ItemDropEffect>()) effect->isMoving = true;
}

// Unlike SaveInGameLoot, this credits the profile itself as well as filling the end screen's loot,
// so the same record must not also be paid elsewhere.
void LootManager::AddDailyLevelLootToEndScreen(const RewardWrapper& rewardWrapper) {
    for (const auto& reward : rewardWrapper.itemRewards) {
        auto definition = ItemConfig::GetConfigItem(reward.WeaponType);
        if (!definition) continue;
        switch (definition->m_Type) {
            case ItemType::UpgradeMaterial:
            case ItemType::FuseMaterial:
            case ItemType::Consumable:
                ProfileManager::AddUpgradeMaterialToInventory(reward.WeaponType, reward.amount, false, "InGameLoot");
                InGameLoot.UpgradeList[reward.WeaponType] += reward.amount;
                break;
            default:
                // The end screen lists the object the inventory returned, and nothing when it
                // returned none.
                if (auto owned =
                        ProfileManager::AddWeaponToInventory(definition, false, reward.Tier, "ShortModeReward"))
                    InGameLoot.ItemList.push_back(owned);
                break;
        }
    }
    if (ProfileManager::PlayerPersistence) ProfileManager::PlayerPersistence->Inventory().Save();
    ProfileManager::AddCoins(rewardWrapper.GoldAmount, false);
    InGameLoot.goldAmount += rewardWrapper.GoldAmount;
    // The daily page promises the gems with the coins.
    if (rewardWrapper.GemAmount > 0) ProfileManager::AddGems(rewardWrapper.GemAmount, false);
}

}  // namespace game
