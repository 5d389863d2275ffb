/*
 * Connects the settings widgets to the profile and to VolumeManager. Refresh copies the current
 * state into the widgets, while slider changes go to VolumeManager at once and reach the stored
 * profile only through SaveVolumes.
 */
#include "shell/settings/SettingsMenu.h"

#include "analytics/AnalyticsManager.h"
#include "foundation/development/Constants.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"
#include "shell/UIManager.h"
#include "shell/settings/VolumeManager.h"

namespace game {

void SettingsMenu::Refresh() {
    // Without a loaded profile the widgets keep their present content.
    if (!ProfileManager::PlayerPersistence) return;
    if (AutoAttackText) AutoAttackText->SetValue(ProfileManager::AutoAttackOn() ? "ON" : "OFF");
    if (auto volumes = VolumeManager::Instance()) {
        // The sliders show the volumes now applied, which can be finer than the stored whole
        // numbers.
        if (VolumeSlider) VolumeSlider->SetValue(volumes->MusicVolume, false);
        if (SFXSlider) SFXSlider->SetValue(volumes->SFXVolume, false);
    }
    if (PlayerIdText) {
        PlayerIdText->SetValue("Player Id: <color=" + Constants::ENV::TESTER_TEXT_COLOUR() + ">" +
                               ProfileManager::PlayerPersistence->UserId() + "</color>");
    }
}

void SettingsMenu::SwitchAutoAttackState() {
    if (!ProfileManager::PlayerPersistence) return;
    const bool on = !ProfileManager::AutoAttackOn();
    // The new state must be stored before Refresh, which reads it back for the label; analytics
    // gets the same new value.
    ProfileManager::SetAutoAttackOn(on);
    Refresh();
    AnalyticsManager::ManuallySwitchedAutoAttack(on);
}

void SettingsMenu::ChangeVolume(float value) {
    if (auto volumes = VolumeManager::Instance()) volumes->ChangeMusicVolume(value);
}

void SettingsMenu::ChangeSFXVolume(float value) {
    if (auto volumes = VolumeManager::Instance()) volumes->ChangeSFXVolume(value);
}

void SettingsMenu::OpenCreditsMenu() {
    if (auto screens = UIManager::Instance()) screens->EnableCreditsScreen();
}

void SettingsMenu::OnDisable() {
    VolumeManager::SaveVolumes();
}

void SettingsMenu::OnApplicationQuit() {
    // Quitting with the screen open never runs its close: save as the close would.
    VolumeManager::SaveVolumes();
}

}  // namespace game
