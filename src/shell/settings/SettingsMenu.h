#pragma once
// The settings screen: the auto-attack switch, the music and effects sliders, the player id and the way to the
// credits. Volumes are stored as whole numbers when the screen closes, or when the app quits with it open.

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class SettingsMenu : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Image> CheckmarkImg;
    platform::Ref<platform::Text> AutoAttackText;
    platform::Ref<platform::Slider> VolumeSlider;
    platform::Ref<platform::Slider> SFXSlider;
    platform::Ref<platform::Text> PlayerIdText;

    void SwitchAutoAttackState();
    void ChangeVolume(float value);
    void ChangeSFXVolume(float value);
    void OpenCreditsMenu();
    void Refresh();

    void OnEnable() override { Refresh(); }
    void OnDisable() override;
    void OnApplicationQuit() override;
};

}  // namespace game
