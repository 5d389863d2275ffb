#pragma once
// The mission screen: one collapsible slot per mission on offer, at most one open, and the hero pop-up. The
// mission manager rebuilds it when the offers change and refreshes it when a mission ends.

#include <span>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ToggleGroup.h"
#include "shell/widgets/UIScrollRect.h"

namespace platform {
class Sprite;
}

namespace game {

class MissionDetailsUI;
class SelectHeroUI;

class MissionUI : public Singleton::DoNotDestroy<MissionUI> {
public:
    // Wired by content.
    platform::Ref<platform::Object> uiScreen;  // shown while the screen is open
    UIScrollRect uiScrollRect;
    float recenterSpeed = 0.5f;  // seconds to scroll an opened slot into view; 0 jumps there
    platform::Ref<platform::ToggleGroup> missionGroup;
    platform::Ref<platform::Button> exitButton;
    const platform::Template* slotTemplate = nullptr;
    platform::Ref<platform::Object> missionContentTransfrom;
    platform::Ref<SelectHeroUI> heroSelectionPopUp;
    // The marks of why a hero cannot go: locked, on a mission, the equipped hero, or too little gold for the
    // mercenary.
    const platform::Sprite* LockIcon = nullptr;
    const platform::Sprite* OnMissionIcon = nullptr;
    const platform::Sprite* EquippedIcon = nullptr;
    const platform::Sprite* NotEnoughGoldIcon = nullptr;

    platform::Ref<MissionDetailsUI> activeSelectedDetailsUI;
    std::vector<platform::Ref<MissionDetailsUI>> missionDetailsUIList;
    platform::Ref<platform::RectTransform> contentRectTransform;
    bool isRefreshingUI = false;  // the list's layout is rebuilt every frame while a slot opens or closes
    static inline bool IS_OPEN = false;

    void OnCreate() override;
    void OnDestroy() override;

    void ShowMissionScreen();
    void HideMissionScreen();
    void InitUI(std::span<const MissionsConfigData> offers);
    void RefreshMissionDetailsUI();
    void ResetSelectedHeroUIs();
    /// While the screen is shown: rebuilds the list's layout now, or with `useCorotine` every frame until a slot's
    /// animation ends.
    void TryStartForceRefreshContentUI(bool useCorotine);
    /// A slot's animation ended: the per-frame rebuild stops, and an opened slot is scrolled into view.
    void OnExpandAnimationCompleted(platform::Ref<platform::RectTransform> slot, bool isOpen);
    void OpenHeroSelection(MissionDetailsUI& slot);
    void UpdateSelectdHero(CharacterTypes hero);
    // For the menu tutorial: the rectangles it points at.
    platform::Ref<platform::RectTransform> GetTopMission() const;
    platform::Ref<platform::RectTransform> GetHeroSelectButton() const;
    platform::Ref<platform::RectTransform> GetStartMissionButton() const;
    platform::Ref<platform::RectTransform> GetMercenaryRectTransorm() const;
    platform::Ref<SelectHeroUI> GetheroSelectionPopUp() const { return heroSelectionPopUp; }
    platform::Ref<platform::ToggleGroup> MissionToggleGroup() const { return missionGroup; }

    /// The slots in use, in offer order.
    std::vector<platform::Ref<MissionDetailsUI>> SlotsInUse() const;

private:
    platform::Routine ForceRefreshUITick_CO();
    void RebuildContentLayout();

    platform::RoutineHandle refreshing_;
    platform::RoutineHandle recentring_;
};

}  // namespace game
