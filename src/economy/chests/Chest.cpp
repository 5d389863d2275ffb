/*
 * Opens a chest by starting a timer for the end of the tile, rolling the loot and handing it to a
 * routine that throws it piece by piece. The row copied into chestData serves both the roll and
 * the later health throws, so it is fetched before SpawnDrop starts. Each throw takes a pooled
 * object from SpawnObject, which fans it out by remembering the previous angle. The tile can end
 * by the timer through EndChest or by the count of displayed drops through EndItem; both go on to
 * EndTile.
 */
#include "economy/chests/Chest.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "combat/motion/ArcProjectile.h"
#include "economy/chests/ChestConfig.h"
#include "economy/drops/ChestDrop.h"
#include "economy/loot/InGameUILootManager.h"
#include "economy/loot/LootManager.h"
#include "foundation/logging/HSDebug.h"
#include "heroes/talents/TalentConfig.h"
#include "levelruns/GameManager.h"
#include "levelruns/LevelManager.h"
#include "levelruns/screens/PlayerReferences.h"
#include "meta/challenges/ChallengeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "platform/machines/StateMachine.h"
#include "playerdata/ProfileManager.h"

namespace game {

void Chest::OnCreate() {
    auto loots = LootManager::Instance();
    if (loots && loots->ChestDrop) dropPool.emplace(*loots->ChestDrop, platform::Ref<platform::Object>(&Owner()), 10);
}

int Chest::BoostedGold(int gold, float boost) {
    // With a boost of 0.25, 50 gold gives 62.5 and rounds to 62, while 70 gives 87.5 and rounds to
    // 88.
    return platform::RoundToInt(static_cast<float>(gold) * (1.0f + boost));
}

void Chest::TriggerChestScreen() {
    StartRoutine(EndChestTile());
    Loot loot;
    if (auto table = ChestConfig::Instance()) chestData = table->GetChestData(ThisChestType);
    bool rolled = false;
    // This gate covers the whole roll, not just the gold: a row with MinGold 0 gives no items or
    // materials either, whatever their chances. Without a chest table or a loot manager the unpaid
    // show below is thrown as well.
    if (chestData.MinGold >= 1) {
        platform::Log::Info("Getting Actual ChestData");
        auto talents = TalentConfig::Instance();
        const float boost = talents ? talents->GetPlayerTalentBoost(TalentIds::CoinDropsChest) : 0.0f;
        if (auto loots = LootManager::Instance()) {
            loot = loots->GetLoot(chestData.GoldDropChance, BoostedGold(chestData.MinGold, boost),
                                  BoostedGold(chestData.MaxGold, boost), chestData.MinUpgradeMaterials,
                                  chestData.MaxUpgradeMaterials, chestData.ItemDropChance, chestData.DropTableOds,
                                  chestData.UpgradeDropChance, false, false);
            rolled = true;
        }
    }
    if (!rolled) {
        // A show only: nothing of it is paid.
        loot.goldAmount = 100;
        loot.UpgradeList[WeaponID::ArmorUpgrade] = 1;
    }
    // The routine takes the loot by value, because it goes on throwing after this method and its
    // local have gone.
    StartRoutine(SpawnDrop(loot));
    if (auto run = GameManager::Instance()) run->SaveChestTaken();
    if (auto run = GameManager::Instance(); run && run->PlayerRef && run->PlayerRef->inGameUILootManager)
        run->PlayerRef->inGameUILootManager->UpdateLoot();
    if (auto challenges = ChallengeManager::Instance())
        challenges->UpdateChallenge(ChallengeTypes::Open, 1, ThisChestType);
    Logging::Log("Chest opened");
}

platform::Ref<platform::Object> Chest::SpawnObject() {
    if (!dropPool) return {};
    auto drop = dropPool->GetPooledObject();
    if (!drop) return {};
    drop->SetPosition(Owner().Position() + glm::vec3(0, 1.5f, 0));
    drop->SetForward(GetRandomDirection());
    // The tilt turns about the drop's own right axis, so the facing must be set first. The drop is
    // activated last and so appears already in place.
    drop->SetRotation(glm::angleAxis(glm::radians(-81.0f), drop->Right()) * drop->Rotation());
    drop->SetActive(true);
    return drop;
}

// Turns world back by up to 50 degrees either way, at least _minAngle from the last throw. After a
// throw at 10 degrees with a gap of 20, only -50 to -10 and 30 to 50 are accepted. The cap on
// tries ends the search even if the gap is set too wide; the last angle drawn is then used.
glm::vec3 Chest::GetRandomDirection() {
    float angle = platform::Random::Shared().Range(-50.0f, 50.0f);
    // The window of allowed angles is 100 degrees wide, so a minimum gap below 50 always leaves room.
    for (int tries = 0; tries < 1000 && std::fabs(angle - _previousAngle) < _minAngle; ++tries)
        angle = platform::Random::Shared().Range(-50.0f, 50.0f);
    _previousAngle = angle;
    const glm::vec3 back = glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, -1);
    const float length = glm::length(back);
    return length > 1e-5f ? back / length : glm::vec3(0);
}

platform::Routine Chest::SpawnDrop(Loot loot) {
    const platform::Ref<Chest> self(this);
    auto launch = [](const platform::Ref<platform::Object>& drop) {
        if (!drop) return platform::Ref<game::ChestDrop>();
        auto piece = drop->Get<game::ChestDrop>();
        if (piece && piece->Arc()) piece->Arc()->PlayArc();
        return piece;
    };
    if (loot.goldAmount > 0) {
        if (auto piece = launch(SpawnObject())) piece->SetGold(self, static_cast<float>(loot.goldAmount));
        ++_itemsToDisplay;
        co_await platform::RealSeconds(kThrowInterval);
    }
    // One drop per entry of the list, not per unit: the piece receives the material together with
    // its amount.
    for (const auto& upgrade : loot.UpgradeList) {
        if (auto piece = launch(SpawnObject())) piece->SetUpgrades(self, upgrade);
        ++_itemsToDisplay;
        co_await platform::RealSeconds(kThrowInterval);
    }
    for (const auto& item : loot.ItemList) {
        if (auto piece = launch(SpawnObject())) piece->SetItem(self, item);
        ++_itemsToDisplay;
        co_await platform::RealSeconds(kThrowInterval);
    }
    // Health pieces are neither counted in _itemsToDisplay nor given the chest, so the tile does
    // not wait for them.
    if (chestData.ShouldDropHealth && chestData.HealthDropAmount > 0) {
        for (int i = 0; i < chestData.HealthDropAmount; ++i) {
            if (auto piece = launch(SpawnObject())) piece->SetHealth();
            co_await platform::RealSeconds(kThrowInterval);
        }
    }
}

platform::Routine Chest::EndChestTile() {
    co_await platform::RealSeconds(kTileEndSeconds);
    EndChest();
}

void Chest::EndChest() {
    EndTile(true);
}

void Chest::EndItem() {
    --_itemsToDisplay;
    // With three drops counted, the first two calls return here and the third ends the tile.
    if (_itemsToDisplay > 0) return;
    EndTile(false);
}

void Chest::EndTile(bool infiniteBranch) {
    auto profile = ProfileManager::Instance();
    const bool tutorial = profile && profile->StartTutorial;
    auto levels = LevelManager::Instance();
    auto level = levels ? levels->CurrentLevel() : nullptr;
    auto stage = level ? level->Stage(levels->CurrentStageInLevel()) : nullptr;
    if (stage && stage->NewFlowMode && !tutorial) {
        // Only the timed end passes true, so only it can stop the event in infinite mode, and it
        // then leaves the arena count alone.
        if (infiniteBranch && levels->InfiniteMode()) {
            levels->StopEvent();
            return;
        }
        // Raised before FinishedArena, so that anything reading the count from there on already
        // includes this tile.
        ++levels->PreviousArenaCount;
        if (auto run = GameManager::Instance()) run->FinishedArena();
    } else if (tutorial) {
        platform::StateMachine::Broadcast("ClosedChestScreen");
    }
}

}  // namespace game
