#pragma once
// Plays the short interface sounds over a small pool of audio sources, taking them in turn: a new sound never
// waits, it cuts off the oldest one. Every interface sound of the game goes through PlaySound.

#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "shell/UISound.h"

namespace game {

class ButtonSounds;

class UISoundManager : public Singleton::DoNotDestroy<UISoundManager> {
public:
    using UISound = game::UISound;

    /// One row of the sound table.
    struct UISoundAudioClip {
        UISound sound = UISound::ButtonClick1;
        std::shared_ptr<platform::AudioClip> AudioClip;
    };

    // Wired by content.
    std::vector<platform::Ref<platform::AudioSource>> audioSources;
    std::vector<UISoundAudioClip> UISoundAudioClips;

    int nextSourceToUse = 0;
    int audioSourcesAmount = 0;  // taken at creation

    /// Plays one sound on the registered instance; nothing without one.
    static void PlaySound(UISound sound) {
        if (auto manager = Instance()) manager->Play(sound);
    }

    /// Plays `sound` on the next source of the pool.
    void Play(UISound sound);
    /// A button's press and click sounds, for scene bindings.
    void OnDownSound(const ButtonSounds& button);
    void OnClickCompleteSound(const ButtonSounds& button);

    void OnCreate() override;

private:
    std::shared_ptr<platform::AudioClip> ClipOf(UISound sound) const;
};

}  // namespace game
