#include "platform/audio/AudioSource.h"

#include <algorithm>

namespace platform {

void AudioSource::Play() {
    if (!clip) return;
    Audio::Stop(voice_);
    voice_ = Audio::Play(clip, outputAudioMixerGroup, Gain(), loop);
}

void AudioSource::Stop() {
    Audio::Stop(voice_);
    voice_ = 0;
    for (Audio::Voice v : oneShots_) Audio::Stop(v);
    oneShots_.clear();
}

bool AudioSource::IsPlaying() const {
    return voice_ != 0 && Audio::IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale) {
    if (!sound) return;
    std::erase_if(oneShots_, [](Audio::Voice v) { return !Audio::IsPlaying(v); });
    if (Audio::Voice v = Audio::Play(sound, outputAudioMixerGroup, Gain() * volumeScale, false)) {
        oneShots_.push_back(v);
    }
}

void AudioSource::Refresh() {
    if (voice_) Audio::SetVolume(voice_, Gain());
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace platform
