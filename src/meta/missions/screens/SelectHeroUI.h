#pragma once
// The hero pop-up of the mission screen: the mercenary first, then every stored hero, each marked usable or not
// for the open mission. A usable choice closes it.

#include <vector>

#include "heroes/CharacterTypes.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"

namespace game {

class MissionHeroUI;

class SelectHeroUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> heroSelectPopupUI;  // shown while open
    platform::Ref<platform::Button> closeButton;
    const platform::Template* entryTemplate = nullptr;
    platform::Ref<platform::Object> scrollRectContentTransfrom;

    std::vector<platform::Ref<MissionHeroUI>> missionHeroUIList;  // entry 0 is the mercenary
    bool hasInitialized = false;

    void OnEnable() override;
    void OnDestroy() override;
    void ShowHeroPopUp();
    void HideHeroPopUp();
    void OnHeroSelected(CharacterTypes hero);

private:
    void Initialize();
    platform::Ref<MissionHeroUI> MakeEntry();
};

}  // namespace game
