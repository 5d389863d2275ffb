#pragma once
// The rewards for bringing an item to its tier's highest level, read once the profile is loaded. Nothing waits
// for them, so they must not be needed before the configuration has arrived.

#include "foundation/Singleton.h"
#include "heroes/items/MaxItemLevelRewardsData.h"

namespace game {

class MaxItemLevelRewards : public Singleton::Only<MaxItemLevelRewards> {
public:
    bool MaxItemLevelRewardsLoaded = false;
    game::MaxItemLevelRewardsData MaxItemLevelRewardsData;

    void OnStart() override;

    /// User XP paid once when an item of the tier reaches the tier's highest level; a missing tier throws.
    int XpFromMaxingTier(int tier) const;
    /// The stat bonus (a fraction) of an item at its tier's highest level; a missing tier throws.
    float BonusStatsFromMaxingTier(int tier) const;

private:
    void ReadTables();
};

}  // namespace game
