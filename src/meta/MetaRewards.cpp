/*
 * Forwards a reward to the code that grants, announces or draws it; granting and announcing are
 * separate calls.
 */
#include "meta/MetaRewards.h"

#include "economy/rewards/ItemGivingAndVisualGenerating.h"
#include "shell/UIManager.h"

namespace game {

void PayReward(const RewardWrapper& reward) {
    ItemGivingAndVisualGenerating::GiveItemsToPlayer(reward);
}

void ShowClaimedReward(const RewardWrapper& reward) {
    if (auto ui = UIManager::Instance()) ui->ClaimRewardsScreen(reward);
}

void CreateRewardVisuals(platform::Ref<platform::Object> parent, const RewardWrapper& reward) {
    if (!parent) return;
    // Old visuals are destroyed first, so repeated calls for one parent don't pile up.
    for (auto child : parent->Children()) platform::Destroy(child);
    ItemGivingAndVisualGenerating::CreateItemVisuals(reward, parent, 0);
}

}  // namespace game
