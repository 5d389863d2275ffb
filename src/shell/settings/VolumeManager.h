#pragma once
// Holds the music and effects volumes and applies them to the mixer's "Music" and "SFX" values, unchanged (the
// sliders' range matches the mixer's decibels). The stored volumes are taken over once the profile is loaded.

#include <string>

#include "foundation/Singleton.h"

namespace game {

class VolumeManager : public Singleton::DoNotDestroy<VolumeManager> {
public:
    // Wired by content: the mixer's exposed values.
    std::string MusicMixer = "Music";
    std::string SFXMixer = "SFX";

    float MusicVolume = 0;  // the values last applied
    float SFXVolume = 0;

    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value);

    void OnStart() override;

    /// Stores the volumes held now, truncated to whole numbers, where they differ from the stored ones. The
    /// settings and pause screens call it as they close, and an open settings screen at quit.
    static void SaveVolumes();

private:
    platform::Routine ApplyStored();
};

}  // namespace game
