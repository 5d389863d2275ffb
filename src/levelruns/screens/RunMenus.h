#pragma once
// The in-run pieces that interrupt or end a run. The pause button and menu (volumes, player id, the perks held;
// continue, or return to the menu, which ends the run and records its best result), the revive offer after a
// death (by advert or potion, or on to the defeat screen), and the hook through which level content ends a level
// in victory. All of them open and close only through the screen manager, which freezes play while they show.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class PerkIngameUIManager;
class PerkItemInGame;

class PauseButton : public platform::Component {
public:
    void Pause();
};

class PauseMenu : public platform::Component {
public:
    static inline platform::Ref<PauseMenu> Instance;

    // Wired by content.
    platform::Ref<platform::Slider> VolumeSlider;
    platform::Ref<platform::Slider> SFXSlider;
    platform::Ref<platform::Text> PlayerIdText;
    platform::Ref<PerkIngameUIManager> perkIngameUIManager;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Quitting with the menu open saves the volumes as closing it would.
    void OnApplicationQuit() override;

    void ContinueGame();
    /// Opens the detail view of the slot's perk; nothing for an empty slot.
    void ViewPerk(platform::Ref<PerkItemInGame> slot);
    void ChangeVolume(float value);
    void ChangeSFXVolume(float value);
    /// Ends the run at once and goes back to the menu.
    void ReturnToMenu();
};

class ReviveScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> adButton;
    platform::Ref<platform::Object> reviveWithConsumableButton;
    platform::Ref<platform::Object> noConsumablesButton;
    platform::Ref<platform::Text> consumablesAmountTxt;
    platform::Ref<platform::Text> AdsAvailable;

    void Initialize(bool adsAvaliable, int consumamblesAmount);
    void UseConsumable();
    void WatchAd();
    void Close();

private:
    void Revived();
};

class ReachedEndOfLevel : public platform::Component {
public:
    void ReachedEnd();
};

}  // namespace game
