#pragma once
// The two reward previews of a mission slot: what success pays and what failure pays.

#include "economy/rewards/RewardWrapper.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/scene/Component.h"

namespace game {

class MissionRewardsUI : public platform::Component {
public:
    enum class RewardsType { UNDEFINED = 0, Success = 1, Fail = 2 };

    // Wired by content.
    platform::Ref<platform::Object> failRewardSpawnLocation;
    platform::Ref<platform::Object> successRewardSpawnLocation;

    void GenerateRewards(const RewardWrapper& reward, RewardsType kind);
    void InitRewardsUI(const MissionRewards& rewards);
};

}  // namespace game
