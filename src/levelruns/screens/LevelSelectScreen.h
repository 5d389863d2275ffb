#pragma once
// The older portal-style level select on the menu scene object: it keeps the active level in step with the
// campaign stage, plays the unlock animation when the last run reached a new level, drives the menu hand-holding
// flags and offers its own start of a story run. The story level select has replaced it in the menu.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class LevelSelectScreen : public platform::Component {
public:
    struct LevelSelectItem {
        platform::Ref<platform::Object> MarkerObj;
        platform::Ref<platform::Image> MarkerImg;
        int LevelNumber = 0;
        platform::Ref<platform::Text> Text;
    };

    // Wired by content.
    int SelectedLevelNumber = 0;
    LevelSelectItem SelectedLevel;
    platform::Ref<platform::Object> LockedBattleButton;
    platform::Ref<platform::Object> HandHoldObject;
    platform::Ref<platform::Object> HandHoldPointer;
    platform::Ref<platform::Image> ActivePortalImage;
    platform::Ref<platform::Text> LevelName;
    platform::Ref<platform::Text> LevelDiscription;
    platform::Ref<platform::Animator> MainMenuAnimator;
    platform::Ref<platform::Animator> PortalAnimator;
    bool WasLoadedFromSceneLoad = false;

    void OnEnable() override;
    void OnDisable() override;

    void BaseRefresh();
    void ArrowRight();
    void ArrowLeft();
    void RefreshWithSelected(int level);
    void ChangeSelected(int level);
    void DisableAnimator();
    /// The portal's picture: none, since no table names one per level.
    std::string GetLevelImage(int level) const;
    void ToBattle();
    /// The set-up after a scene load.
    platform::Routine SetUp();

private:
    void OnSceneLoaded(const std::string& scene);
    platform::Routine RefreshPortalImage();
    int listener_ = 0;
};

}  // namespace game
