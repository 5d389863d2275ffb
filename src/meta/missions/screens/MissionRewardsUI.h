#pragma once
// The two reward previews of a mission slot: what success pays and what failure pays. Mission reward icons, here
// and in a slot's won reward, show the gold, the gems and the items only: event tokens, chests and the
// question-mark item of a reward are never shown. Each row reuses its own pool of icons by index.

#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "meta/missions/MissionsConfigData.h"
#include "meta/missions/screens/MissionRewardsType.h"
#include "platform/scene/Component.h"

namespace game {

class EquipmentIcon;

class MissionRewardsUI : public platform::Component {
public:
    using RewardsType = MissionRewardsType;

    // Wired by content.
    platform::Ref<platform::Object> failRewardSpawnLocation;
    platform::Ref<platform::Object> successRewardSpawnLocation;

    std::vector<platform::Ref<EquipmentIcon>> failEquipmentIcons;
    std::vector<platform::Ref<EquipmentIcon>> successEquipmentIcons;

    void GenerateRewards(const RewardWrapper& reward, RewardsType kind);
    void InitRewardsUI(const MissionRewards& rewards);

    /// Hides every icon of `pool`, then shows the reward's icons from index 0, reusing the pool's icons and
    /// appending new ones made under `parent` from the screen manager's mission reward icon. Without a parent no
    /// icon is made.
    static void FillRewardIcons(std::vector<platform::Ref<EquipmentIcon>>& pool, platform::Ref<platform::Object> parent,
                                const RewardWrapper& reward);
};

}  // namespace game
