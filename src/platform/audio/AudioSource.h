#pragma once
// A component that plays sounds: one clip of its own (Play, Stop, IsPlaying), and any number of one-shot sounds
// that overlap it. It plays on enable when asked, and stops when its object is hidden or destroyed. Playing with no
// clip does nothing.

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    // Wired by content.
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;
    std::string outputAudioMixerGroup = "SFX";

    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& sound, float volumeScale = 1);
    /// Applies a changed volume or mute to what is playing.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float Gain() const { return mute ? 0.0f : volume; }
    Audio::Voice voice_ = 0;
    std::vector<Audio::Voice> oneShots_;
};

}  // namespace platform
