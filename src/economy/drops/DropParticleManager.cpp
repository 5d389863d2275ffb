/*
 * Turns paid amounts into particle bursts: Initialize stores the amounts with the systems hidden,
 * and OnEnable sets the burst counts before showing them.
 */
#include "economy/drops/DropParticleManager.h"

#include "economy/loot/LootManager.h"
#include "platform/scene/Object.h"

namespace game {

std::optional<int> DropParticleManager::ParticlesFor(int amount, const std::vector<LootSpawnParameters>& thresholds) {
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        // The list has to be sorted by rising threshold. With 10 giving 3 particles, 50 giving 6
        // and 100 giving 12, an amount of 60 passes 10 and 50, stops at 100 and returns 6; exactly
        // 50 also gives 6.
        if (thresholds[i].MinThreshold <= amount) continue;
        if (i == 0) return std::nullopt;
        return thresholds[i - 1].AmountToSpawn;
    }
    return std::nullopt;
}

void DropParticleManager::Initialize(int coins, int crystals, int gems) {
    CoinsAmount = coins;
    CrystalAmount = crystals;
    GemsAmount = gems;
    for (auto* system : {&Coins, &Gems, &Crystals})
        if (*system) (*system)->Owner().SetActive(false);
}

void DropParticleManager::OnEnable() {
    auto loot = LootManager::Instance();
    auto emit = [](const platform::Ref<platform::ParticleSystem>& system, std::optional<int> count) {
        // Only the first burst is changed, and no count leaves it as authored.
        if (system && count && !system->bursts.empty()) system->bursts.front().count = *count;
    };
    if (loot) emit(Coins, ParticlesFor(CoinsAmount, loot->GoldParticlesThreshold));
    if (GemsAmount > 0 && loot) emit(Gems, ParticlesFor(GemsAmount, loot->GemParticlesThreshold));
    // Crystals skip the thresholds: one particle for each crystal.
    if (CrystalAmount > 0) emit(Crystals, CrystalAmount);
    if (Coins) Coins->Owner().SetActive(true);
    if (Gems) Gems->Owner().SetActive(GemsAmount > 0);
    if (Crystals) Crystals->Owner().SetActive(CrystalAmount > 0);
}

}  // namespace game
