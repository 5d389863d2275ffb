#pragma once
// One story milestone row of the level select's rewards view: the arenas it needs, its reward icons, and three
// looks: out of reach (as made), claimable (claim button shown, backdrop hidden) and claimed. The boss row
// (arena 0) is reached by completing the whole level.

#include <memory>
#include <vector>

#include "meta/milestones/LevelRewardsConfig.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class DopamineJump;
class NewLevelSelect;

class RewardGroupUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> layoutGroup;
    platform::Ref<platform::Text> arenasAmountText;
    platform::Ref<platform::Object> claimButton;
    platform::Ref<platform::Object> claimedGroup;
    platform::Ref<platform::Object> rewardText;
    platform::Ref<platform::Object> gemGroup;
    platform::Ref<platform::Object> particleGroup;
    platform::Ref<platform::Image> bossImage;
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::Object> backDrop;

    // Set by the level select.
    platform::Ref<NewLevelSelect> newLevelSelect;
    int arena = 0;  // ArenaReceivedAt; 0 for the boss row
    LevelRewardsConfig::RewardGroup rewardsConfig;
    bool isClaimable = false;
    bool hasBeenClaimed = false;
    std::vector<std::shared_ptr<DopamineJump>> dopamineJumps;

    void ClaimButtonPressed();
    void ClaimRewardGroup();
    void Isclaimable() { isClaimable = true; }
    void PingedByGreenBar();
    void PingedAtEnd(bool skipClaim);
};

}  // namespace game
