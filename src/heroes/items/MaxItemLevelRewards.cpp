/*
 * Loads the two reward tables as one record and answers lookups by tier, with TableAt naming the
 * table when a tier is missing.
 */
#include "heroes/items/MaxItemLevelRewards.h"

#include "foundation/config/Configuration.h"
#include "heroes/TableLookup.h"

namespace game {

void MaxItemLevelRewards::OnStart() {
    StartRoutine(Configuration::LoadAfterProfile(this, &MaxItemLevelRewards::ReadTables,
                                                 &MaxItemLevelRewards::MaxItemLevelRewardsLoaded));
}

void MaxItemLevelRewards::ReadTables() {
    // The game:: qualifier is needed because the member of the same name hides the type inside
    // this class.
    MaxItemLevelRewardsData =
        ProfileManager::LoadConfigFileRemoteConfig<game::MaxItemLevelRewardsData>("MaxItemLevelRewardsConfig");
}

int MaxItemLevelRewards::XpFromMaxingTier(int tier) const {
    return TableAt(MaxItemLevelRewardsData.XpFromMaxingTier, tier, "MaxItemLevelRewardsConfig.XpFromMaxingTier");
}

// A fraction, not a factor: 0.1 makes ItemConfig multiply its running total by 1.1.
float MaxItemLevelRewards::BonusStatsFromMaxingTier(int tier) const {
    return TableAt(MaxItemLevelRewardsData.BonusStatsFromMaxingTier, tier,
                   "MaxItemLevelRewardsConfig.BonusStatsFromMaxingTier");
}

}  // namespace game
