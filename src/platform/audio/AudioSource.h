#pragma once
// Plays clips on its object, through the Music or SFX group: once, looped (music's usual form) or as one-shots over
// what it plays. It stops when its object is deactivated; with `playOnAwake` it starts again when it comes back.

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    AudioGroup group = AudioGroup::SFX;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    /// Plays a clip once over whatever this source plays.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    int channel_ = -1;
};

}  // namespace platform
