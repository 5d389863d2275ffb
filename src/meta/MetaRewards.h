#pragma once
// The reward steps the meta features share: paying a reward record through the shared payout, showing it on the
// claimed-rewards screen, and its row of icons.

#include "economy/rewards/RewardWrapper.h"
#include "platform/scene/Object.h"

namespace game {

/// Pays the reward into the profile (coins and gems with their fly-in, tokens, items).
void PayReward(const RewardWrapper& reward);
/// Shows what was paid on the claimed-rewards screen.
void ShowClaimedReward(const RewardWrapper& reward);
/// Replaces the icons under `parent` with those of `reward`, without a limit.
void CreateRewardVisuals(platform::Ref<platform::Object> parent, const RewardWrapper& reward);

}  // namespace game
