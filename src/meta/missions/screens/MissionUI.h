#pragma once
// The mission screen: one collapsible slot per mission on offer, at most one open, and the hero pop-up. The
// mission manager rebuilds it when the offers change and refreshes it when a mission ends.

#include <span>
#include <vector>

#include "foundation/Singleton.h"
#include "heroes/CharacterTypes.h"
#include "meta/missions/MissionsConfigData.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ToggleGroup.h"

namespace game {

class MissionDetailsUI;
class SelectHeroUI;

class MissionUI : public Singleton::DoNotDestroy<MissionUI> {
public:
    // Wired by content.
    platform::Ref<platform::Object> uiScreen;  // shown while the screen is open
    platform::Ref<platform::ScrollRect> uiScrollRect;
    platform::Ref<platform::ToggleGroup> missionGroup;
    platform::Ref<platform::Button> exitButton;
    const platform::Template* slotTemplate = nullptr;
    platform::Ref<platform::Object> missionContentTransfrom;
    platform::Ref<SelectHeroUI> heroSelectionPopUp;

    platform::Ref<MissionDetailsUI> activeSelectedDetailsUI;
    std::vector<platform::Ref<MissionDetailsUI>> missionDetailsUIList;
    static inline bool IS_OPEN = false;

    void OnCreate() override;
    void OnDestroy() override;

    void ShowMissionScreen();
    void HideMissionScreen();
    void InitUI(std::span<const MissionsConfigData> offers);
    void RefreshMissionDetailsUI();
    void ResetSelectedHeroUIs();
    void TryStartForceRefreshContentUI(bool useCorotine);
    void OpenHeroSelection(MissionDetailsUI& slot);
    void UpdateSelectdHero(CharacterTypes hero);
    /// The slots in use, in offer order.
    std::vector<platform::Ref<MissionDetailsUI>> SlotsInUse() const;
};

}  // namespace game
