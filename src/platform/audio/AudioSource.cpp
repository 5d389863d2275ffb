/*
 * Forwards to the Audio functions and remembers in channel_ the channel its main clip got, with -1
 * for none.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"

namespace platform {

void AudioSource::Play() {
    Stop();
    if (clip) channel_ = Audio::Play(*clip, group, volume, loop);
}

// The returned channel is not stored, so channel_ still refers to the clip begun by Play.
void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (oneShot) Audio::Play(*oneShot, group, volume * volumeScale, false);
}

void AudioSource::Stop() {
    if (channel_ >= 0) Audio::StopChannel(channel_);
    channel_ = -1;
}

bool AudioSource::IsPlaying() const {
    return channel_ >= 0 && Audio::ChannelPlaying(channel_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace platform
