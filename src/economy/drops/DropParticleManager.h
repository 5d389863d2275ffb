#pragma once
// The coin, gem and crystal particles of a death or a broken pot. They show an amount that was paid already;
// the count of coin and gem particles grows with the amount by the loot manager's thresholds.

#include <vector>

#include "economy/drops/LootSpawnParameters.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace game {

class DropParticleManager : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::ParticleSystem> Coins, Gems, Crystals;
    int CoinsAmount = 0, GemsAmount = 0, CrystalAmount = 0;

    /// Keeps the amounts and hides the three systems; they play when this object is next enabled.
    void Initialize(int coins, int crystals, int gems);
    void OnEnable() override;

    /// The particle count for `amount`: the entry below the first threshold above it; none (the editor's count)
    /// below the first threshold or at or above every one.
    static std::optional<int> ParticlesFor(int amount, const std::vector<LootSpawnParameters>& thresholds);
};

}  // namespace game
