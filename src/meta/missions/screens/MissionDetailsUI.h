#pragma once
// One mission slot of the mission screen, closed to its title or open to show: for a mission on offer its chance,
// duration, rewards, the chosen hero and the start button; for a running mission the time left and the gem skip;
// for a finished one the result, the reward won and the claim button. Its buttons and marks judge the mercenary
// by this slot's own mission.

#include <vector>

#include "economy/rewards/RewardWrapper.h"
#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionsConfigData.h"
#include "meta/missions/screens/MissionRewardsType.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace game {

class EquipmentIcon;
class MissionHeroUI;
class MissionRewardsUI;

class MissionDetailsUI : public platform::Component {
public:
    enum class MenuType { Information = 0, Rewards = 1 };
    using RewardsType = MissionRewardsType;

    // Wired by content.
    platform::Ref<platform::RectTransform> missionSlotRectTransfrom;
    platform::Ref<platform::Toggle> missionSlotToggle;
    float minimizedSize = 150;
    float expandedSize = 700;
    float animationDuration = 0.5f;  // seconds the slot takes to open or close
    platform::Ref<platform::Button> startMissionButton;
    platform::Ref<platform::Text> startButtonText;
    platform::Ref<platform::Text> missionPriceText;
    platform::Ref<platform::Object> mercenaryLabel;
    platform::Ref<platform::Text> missionGemsText;
    platform::Ref<platform::Button> skipMissionGemsButton;
    platform::Ref<platform::Object> skipPart;
    platform::Ref<platform::Object> runningMark;      // in the slot's header, shown while its mission runs; optional
    platform::Ref<platform::Object> arrowIconParent;  // turned over while the slot is open
    platform::Ref<platform::Object> openPart;
    platform::Ref<platform::Object> missionInformationMenu;
    platform::Ref<platform::Text> missionTitleText;
    platform::Ref<platform::Text> missionChanceText;
    platform::Ref<platform::Text> detailsText;
    platform::Ref<platform::Object> optionalText;
    platform::Ref<platform::Text> missionDurationText;
    platform::Ref<MissionRewardsUI> missionRewardsUI;
    platform::Ref<platform::Object> claimRewardMenu;
    platform::Ref<platform::Object> misionRewardsGainedItemHolder;
    platform::Ref<platform::Text> missionResult;
    platform::Ref<platform::Button> claimRewardbutton;
    std::vector<platform::Ref<EquipmentIcon>> misionRewardsGainedList;
    platform::Ref<MissionHeroUI> missionHeroUI;
    platform::Ref<platform::Button> heroButton;

    bool IsInUse = false;
    CharacterTypes selectedCharacter = CharacterTypes::UNDEFINED;
    MissionsConfigData MissionDataConfig;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetMissionDetails(const MissionsConfigData& row);
    void RemoveMission();
    void RefreshUI();
    void RefreshMissionData();
    void RefreshHeroInfo();
    void UpdateButtonInfo();
    void UpdateSkipInfo(bool visible);
    void UpdateHeroInfo(CharacterTypes hero);
    void RefreshHeroSelection();
    void ShowMenu(MenuType menu);
    /// Draws both reward previews, once the general tuning has loaded.
    void SetUpRewards();
    /// Draws the reward that a finished mission won, once the general tuning has loaded.
    void SetUpClaimRewardsUI(RewardsType kind);
    /// The won reward's icons; tokens, chests and the question-mark item are not shown.
    void GenerateRewards(const RewardWrapper& reward);
    /// Opens or closes the slot: its height eases to the open or closed size, the arrow turns.
    void Expand(bool isExpand);
    void CollapseUINoAnimation();
    /// Turns the arrow over while the slot is open and back when it closes.
    void AnimateArrowIcon(bool isOpen);
    bool isExpanded() const { return missionSlotToggle && missionSlotToggle->IsOn(); }
    platform::Ref<platform::RectTransform> GetStartMissionButtonRect() const {
        return startMissionButton ? startMissionButton->Owner().Get<platform::RectTransform>()
                                  : platform::Ref<platform::RectTransform>();
    }
    platform::Ref<platform::RectTransform> getHeroSelectRectTransform() const {
        return heroButton ? heroButton->Owner().Get<platform::RectTransform>()
                          : platform::Ref<platform::RectTransform>();
    }

    void TryOpenHeroSelection();
    void TryLaunchMission();
    void SkipMissionWithGems();
    void ClaimMissionReward();

    /// "{0}h {1}m" of a span, counting every whole hour (25 hours reads "25h 0m").
    static std::string HoursAndMinutes(double seconds);

private:
    float Height() const;
    void SetHeight(float height);
    void StopAnimations();

    platform::Tween resize_;
    platform::Tween arrowTurn_;
};

}  // namespace game
