/*
 * Finds a sound's clip in the wired table and starts it on the source whose turn it is. The button
 * handlers take the same path but drop UISound::None first. OnCreate has to run before any of
 * this, because Play returns at once while the pool size is 0.
 */
#include "shell/UISoundManager.h"

#include "platform/core/Log.h"
#include "shell/settings/ButtonSounds.h"

namespace game {

void UISoundManager::OnCreate() {
    DoNotDestroy::OnCreate();
    if (!IsME()) return;
    audioSourcesAmount = static_cast<int>(audioSources.size());
    nextSourceToUse = 0;
}

std::shared_ptr<platform::AudioClip> UISoundManager::ClipOf(UISound sound) const {
    for (const auto& row : UISoundAudioClips) {
        if (row.sound != sound) continue;
        if (!row.AudioClip) platform::Log::Error("No audio clip assigned to the ui sound that was tried to played");
        return row.AudioClip;
    }
    platform::Log::Error("Nothing assigned to that sound enum in the UISoundAudioClips array");
    return nullptr;
}

void UISoundManager::Play(UISound sound) {
    if (audioSourcesAmount <= 0 || nextSourceToUse >= static_cast<int>(audioSources.size())) return;
    auto source = audioSources[nextSourceToUse];
    if (source) {
        if (source->IsPlaying()) source->Stop();
        source->clip = ClipOf(sound);
        source->Play();
    }
    // With 3 sources, index 2 is followed by (2 + 1) % 3 = 0. An empty slot uses up its turn, and
    // that sound is not played.
    nextSourceToUse = (nextSourceToUse + 1) % audioSourcesAmount;
}

void UISoundManager::OnDownSound(const ButtonSounds& button) {
    if (button.onDownSound != UISound::None) Play(button.onDownSound);
}

void UISoundManager::OnClickCompleteSound(const ButtonSounds& button) {
    if (button.onClickCompleteSound != UISound::None) Play(button.onClickCompleteSound);
}

}  // namespace game
