#pragma once
// One mission slot of the mission screen, closed to its title or open to show: for a mission on offer its chance,
// duration, rewards, the chosen hero and the start button; for a running mission the time left and the gem skip;
// for a finished one the result, the reward won and the claim button. Its buttons and marks judge the mercenary
// by this slot's own mission.

#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace game {

class MissionHeroUI;
class MissionRewardsUI;

class MissionDetailsUI : public platform::Component {
public:
    enum class MenuType { Information = 0, Rewards = 1 };

    // Wired by content.
    platform::Ref<platform::Toggle> missionSlotToggle;
    float minimizedSize = 150;
    float expandedSize = 700;
    platform::Ref<platform::Button> startMissionButton;
    platform::Ref<platform::Text> startButtonText;
    platform::Ref<platform::Text> missionPriceText;
    platform::Ref<platform::Object> mercenaryLabel;
    platform::Ref<platform::Text> missionGemsText;
    platform::Ref<platform::Button> skipMissionGemsButton;
    platform::Ref<platform::Object> skipPart;
    platform::Ref<platform::Object> runningMark;  // in the slot's header, shown while its mission runs; optional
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
    void Expand(bool isExpand);
    void CollapseUINoAnimation();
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
    void SetHeight(float height);
};

}  // namespace game
