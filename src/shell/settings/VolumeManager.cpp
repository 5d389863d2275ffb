/*
 * Keeps the mixer, the held volumes and the stored profile in step. ApplyStored brings the stored
 * values in after start, the Change methods apply new ones, and SaveVolumes writes them back.
 */
#include "shell/settings/VolumeManager.h"

#include "platform/audio/Audio.h"
#include "platform/core/Numbers.h"
#include "playerdata/IPlayerPersistence.h"
#include "playerdata/ProfileManager.h"

namespace game {

void VolumeManager::ChangeMusicVolume(float value) {
    platform::Audio::SetFloat(MusicMixer, value);
    // SaveVolumes and the settings sliders read this field, not the mixer, so both must change
    // together.
    MusicVolume = value;
}

void VolumeManager::ChangeSFXVolume(float value) {
    platform::Audio::SetFloat(SFXMixer, value);
    SFXVolume = value;
}

void VolumeManager::OnStart() {
    if (IsME()) StartRoutine(ApplyStored());
}

platform::Routine VolumeManager::ApplyStored() {
    co_await platform::Seconds(0.3f);
    while (!ProfileManager::loadingPlayerProfile) co_await platform::NextFrame();
    // With no profile to read, the volumes stay as they are.
    if (!ProfileManager::PlayerPersistence) co_return;
    ChangeMusicVolume(static_cast<float>(ProfileManager::PlayerPersistence->MusicVolume().Value()));
    ChangeSFXVolume(static_cast<float>(ProfileManager::PlayerPersistence->SFXVolume().Value()));
}

void VolumeManager::SaveVolumes() {
    auto manager = Instance();
    if (!manager || !ProfileManager::PlayerPersistence) return;
    auto& stored = *ProfileManager::PlayerPersistence;
    // SetValue writes only a changed number.
    stored.MusicVolume().SetValue(platform::TruncateToInt(manager->MusicVolume));
    // Truncation drops the fraction toward zero: -12.7 is stored as -12.
    stored.SFXVolume().SetValue(platform::TruncateToInt(manager->SFXVolume));
}

}  // namespace game
