/*
 * Turns the chosen chest type into a Loot through ChestConfig and LootManager and hands it to the
 * ShowcaseLoot routine, which spawns one icon per entry under ItemParent. KillEnemy feeds the same
 * routine with an enemy's loot. Both remove the icons of the previous run first, and OnDisable
 * removes them again before it tells the rest of the game that the screen has closed.
 */
#include "economy/chests/screens/ChestScreen.h"

#include "economy/chests/ChestConfig.h"
#include "economy/loot/LootManager.h"
#include "foundation/icons/IconConfig.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/items/PlayerItem.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/scene/Template.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/tutorial/UITutorialManager.h"
#include "shell/widgets/EquipmentIcon.h"

namespace game {

// Call this before OpenChest, which otherwise opens whatever ChestToOpen held before. The two
// buttons take turns: close stays hidden until OpenChest swaps them.
void ChestScreen::Initialise(ChestTypes type) {
    ChestToOpen = type;
    IconConfig::ShowChest(ChestImage, type);
    if (OpenButton) OpenButton->SetActive(true);
    if (CloseButton) CloseButton->SetActive(false);
}

void ChestScreen::ClearIcons() {
    if (!ItemParent) return;
    for (auto& child : ItemParent->Children()) platform::Destroy(child);
}

// Gives an empty reference when the UI manager, the prefab or the parent is missing. ShowcaseLoot
// then skips the icon but still waits its half second.
platform::Ref<platform::Object> ChestScreen::NewIcon() {
    auto screens = UIManager::Instance();
    if (!screens || !screens->ItemVisualPrefab || !ItemParent) return {};
    return platform::Instantiate(*screens->ItemVisualPrefab, ItemParent);
}

void ChestScreen::OpenChest() {
    if (ChestAnimator) ChestAnimator->SetTrigger("Start Chest Anim");
    ClearIcons();
    const ChestData data = ChestConfig::Instance() ? ChestConfig::Instance()->GetChestData(ChestToOpen) : ChestData{};
    if (OpenButton) OpenButton->SetActive(false);
    if (CloseButton) CloseButton->SetActive(true);
    if (Audio) Audio->Play();
    Loot loot;
    if (auto loots = LootManager::Instance())
        loot = loots->GetLoot(data.GoldDropChance, data.MinGold, data.MaxGold, data.MinUpgradeMaterials,
                              data.MaxUpgradeMaterials, data.ItemDropChance, data.DropTableOds, data.UpgradeDropChance,
                              false, false);
    StartRoutine(ShowcaseLoot(loot));
    // The challenge counts the chest when the button is pressed, so closing the screen during the
    // showcase does not lose the progress.
    if (auto challenges = ChallengeManager::Instance())
        challenges->UpdateChallenge(ChallengeTypes::Open, 1, ChestToOpen);
    Logging::Log("Chest Opened");
}

void ChestScreen::KillEnemy() {
    ClearIcons();
    Loot loot;
    if (auto loots = LootManager::Instance()) loot = loots->GetEnemyLoot(EnemyTypes::Viking, 1);
    StartRoutine(ShowcaseLoot(loot));
}

platform::Routine ChestScreen::WaitForRealSeconds(float seconds) {
    co_await platform::RealSeconds(seconds);
}

platform::Routine ChestScreen::ShowcaseLoot(Loot loot) {
    // Entries follow at half-second steps after this first second, materials first, then gold,
    // then items: two materials, gold and one item appear at about 1, 1.5, 2 and 2.5 s.
    co_await WaitForRealSeconds(1);
    for (const auto& [id, amount] : loot.UpgradeList) {
        auto icon = NewIcon();
        if (auto view = icon ? icon->Get<EquipmentIcon>() : platform::Ref<EquipmentIcon>()) {
            view->Initialize(id, amount);
            if (view->AnimatorEquipment) view->AnimatorEquipment->SetTrigger("Animate");
            view->PlayChestSound();
        }
        co_await WaitForRealSeconds(0.5f);
    }
    {
        auto icon = NewIcon();
        if (auto view = icon ? icon->Get<EquipmentIcon>() : platform::Ref<EquipmentIcon>()) {
            view->InitializeGold(loot.goldAmount);
            if (view->AnimatorEquipment) view->AnimatorEquipment->SetTrigger("Animate");
            view->PlayChestSound();
        }
        co_await WaitForRealSeconds(0.5f);
    }
    for (const auto& item : loot.ItemList) {
        auto icon = NewIcon();
        if (auto view = icon ? icon->Get<EquipmentIcon>() : platform::Ref<EquipmentIcon>()) {
            view->InitializeForInventory(item);
            if (view->AnimatorEquipment) view->AnimatorEquipment->SetTrigger("Animate");
            view->PlayChestSound();
        }
        co_await WaitForRealSeconds(0.5f);
    }
}

void ChestScreen::OnDisable() {
    ClearIcons();
    // In the first-run tutorial, closing removes the icons but neither raises ChestScreenClosed
    // nor finishes an arena.
    if (UITutorialManager::FirstRunTutorialRunning()) return;
    if (auto screens = UIManager::Instance()) screens->ChestScreenClosed.Raise();
    auto levels = LevelManager::Instance();
    if (!levels) return;
    auto level = levels->CurrentLevel();
    auto stage = level ? level->Stage(levels->CurrentStageInLevel()) : nullptr;
    if (!stage || !stage->NewFlowMode) return;
    // Raised before the call below, so that whatever runs from FinishedArenaWithoutFade already
    // sees the new count.
    ++levels->PreviousArenaCount;
    if (auto run = GameManager::Instance()) run->FinishedArenaWithoutFade();
}

}  // namespace game
