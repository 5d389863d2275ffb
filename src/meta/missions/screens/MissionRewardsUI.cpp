#include "meta/missions/screens/MissionRewardsUI.h"

#include "foundation/logging/HSDebug.h"
#include "meta/MetaRewards.h"
#include "platform/core/Format.h"

namespace game {

void MissionRewardsUI::GenerateRewards(const RewardWrapper& reward, RewardsType kind) {
    switch (kind) {
        case RewardsType::Success: CreateRewardVisuals(successRewardSpawnLocation, reward); return;
        case RewardsType::Fail: CreateRewardVisuals(failRewardSpawnLocation, reward); return;
        default: HSDebug::LogError(platform::Format("Case Not Handled for {0}", static_cast<int>(kind)));
    }
}

void MissionRewardsUI::InitRewardsUI(const MissionRewards& rewards) {
    // Tokens, chests and the question-mark item are not previewed.
    auto shown = [](const std::shared_ptr<RewardWrapper>& r) {
        RewardWrapper copy = r ? *r : RewardWrapper{};
        copy.EventTokensAmount = 0;
        copy.ChestToTrigger = ChestTypes::none;
        copy.UnknownItem = false;
        return copy;
    };
    GenerateRewards(shown(rewards.MissionSuccessRewards), RewardsType::Success);
    GenerateRewards(shown(rewards.MissionFailRewards), RewardsType::Fail);
}

}  // namespace game
