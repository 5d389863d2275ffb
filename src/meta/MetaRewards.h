#pragma once
// Paying and showing a reward record for the meta features that pay through the shared payout (missions, event
// milestones and shop, live-ops messages, story milestones): coins, gems, event tokens and items. The chest kind
// and the question-mark item are not paid here.
//
// TODO(#6): both go through the shared payout (ItemGivingAndVisualGenerating.GiveItemsToPlayer) and the
// claimed-rewards screen (UIManager.ClaimRewardsScreen) once those exist.

#include "economy/rewards/RewardWrapper.h"

namespace game {

/// Pays the reward into the profile, each grant written at once.
void PayReward(const RewardWrapper& reward);
/// Shows what was paid on the claimed-rewards screen.
void ShowClaimedReward(const RewardWrapper& reward);

}  // namespace game

#include <functional>

#include "platform/scene/Object.h"

namespace game {

/// Builds one icon per part of a reward (coins, gems, tokens, each item) under `parent`; content sets it.
/// TODO(#6): the shared reward visuals (ItemGivingAndVisualGenerating.CreateItemVisuals).
inline std::function<void(platform::Ref<platform::Object> parent, const RewardWrapper& reward)> RewardVisualsBuilder;

/// Replaces the icons under `parent` with those of `reward`.
void CreateRewardVisuals(platform::Ref<platform::Object> parent, const RewardWrapper& reward);

}  // namespace game
