#pragma once
// Plays the short interface sounds over a small pool of audio sources; a new sound never waits, it cuts off the
// oldest one.
//
// TODO(#6): the source pool, the clip table and PlaySound itself.

#include "foundation/Singleton.h"
#include "shell/UISound.h"

namespace game {

class UISoundManager : public Singleton::DoNotDestroy<UISoundManager> {
public:
    using UISound = game::UISound;

    /// Plays one sound on the registered instance; nothing without one.
    static void PlaySound(UISound sound) {
        if (auto manager = Instance()) manager->Play(sound);
    }

private:
    void Play(UISound /*sound*/) {}  // TODO(#6)
};

}  // namespace game
