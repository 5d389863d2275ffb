/*
 * Shows the running loot kept by LootManager on the run screen. UpdateLoot compares the counters
 * with InGameLootUI and touches only what differs, then leaves the waiting to two routines: one
 * closes the panels after the gold count, the other presents new items. The presented marks live
 * in LootManager's data, so all running routines see them.
 */
#include "economy/loot/InGameUILootManager.h"

#include <algorithm>

#include "economy/loot/LootManager.h"
#include "platform/animation/Animator.h"
#include "shell/widgets/EquipmentIcon.h"
#include "shell/widgets/NumberCounter.h"

namespace game {

namespace {

void Open(const platform::Ref<platform::Animator>& animator, bool open) {
    if (animator) animator->SetBool("Open", open);
}

bool AnyUnpresented(const LootUI& ui) {
    return std::any_of(ui.ItemList.begin(), ui.ItemList.end(), [](const auto& e) { return !e.second; });
}

}  // namespace

void InGameUILootManager::OnStart() {
    if (Gold.text) Gold.text->SetValue(0);
    for (auto& row : Materials)
        if (row.text) row.text->SetValue(0);
}

void InGameUILootManager::UpdateLoot() {
    auto loot = LootManager::Instance();
    if (!loot) return;
    const LootUI& ui = loot->InGameLootUI;
    // The counter's own value serves as the last shown amount, so a repeated call with the same
    // gold starts no second closing routine.
    if (Gold.text && Gold.text->Value() != ui.goldAmount) {
        Open(Gold.animator, true);
        Gold.text->SetValue(ui.goldAmount);
        StartRoutine(CloseWhenCounted());
    }
    // Presentations may run side by side: each marks what it shows, so none is shown twice.
    if (AnyUnpresented(ui)) StartRoutine(PresentItems());
    for (std::size_t i = 0; i < kMaterials.size(); ++i) {
        auto it = ui.UpgradeList.find(kMaterials[i]);
        auto& row = Materials[i];
        if (it == ui.UpgradeList.end() || !row.text || row.text->Value() == it->second) continue;
        Open(row.animator, true);
        row.text->SetValue(it->second);
    }
}

platform::Routine InGameUILootManager::CloseWhenCounted() {
    while (Gold.text && !Gold.text->CountingDone) co_await platform::NextFrame();
    Open(Gold.animator, false);
    for (auto& row : Materials) Open(row.animator, false);
}

platform::Routine InGameUILootManager::PresentItems() {
    while (true) {
        // Looked up afresh each round, because the manager can go away and items can be added
        // while the routine waits.
        auto loot = LootManager::Instance();
        if (!loot || !AnyUnpresented(loot->InGameLootUI)) break;
        for (auto& [item, presented] : loot->InGameLootUI.ItemList) {
            if (presented) continue;
            if (ItemSlot) ItemSlot->Initialize(item);
            presented = true;
            Open(ItemAnimator, true);
        }
        co_await platform::Seconds(3.0f);
        Open(ItemAnimator, false);
        // The slot stays closed for half a second before the next check, so items found meanwhile
        // get an opening of their own.
        co_await platform::Seconds(0.5f);
    }
}

}  // namespace game
