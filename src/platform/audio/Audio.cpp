/*
 * Keeps the mixer's state in one function-local static and turns group levels and sound volumes
 * into SDL_mixer channel volumes. Play records the group and volume of the channel it gets, so
 * that a later SetFloat can recompute the loudness of sounds already playing. Levels and play
 * counts are kept without a device too, and Open applies the levels once there is one.
 */
#include "platform/audio/Audio.h"

#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kChannels = 32;

struct State {
    bool open = false;
    float musicDb = 0, sfxDb = 0;
    int plays[2] = {0, 0};
    AudioGroup channelGroup[kChannels] = {};
    float channelVolume[kChannels] = {};
};

State& state() {
    static State s;
    return s;
}

// Decibels to a linear factor: 0 gives 1, -20 gives 0.1, and -80 or less gives exactly 0. Levels
// above 20 count as 20, a factor of 10.
float Gain(float db) {
    if (db <= -80) return 0;
    return std::pow(10.0f, std::min(db, 20.0f) / 20.0f);
}

int MixVolume(AudioGroup group, float volume) {
    const State& s = state();
    const float g = Gain(group == AudioGroup::Music ? s.musicDb : s.sfxDb) * std::clamp(volume, 0.0f, 1.0f);
    // At -6 dB and volume 1 the gain is about 0.501, and 0.501 * 128 rounds to 64. A raised level
    // can make up for a low volume, up to MIX_MAX_VOLUME.
    return std::clamp(int(std::lround(g * MIX_MAX_VOLUME)), 0, MIX_MAX_VOLUME);
}

void ApplyVolumes() {
    State& s = state();
    if (!s.open) return;
    for (int c = 0; c < kChannels; ++c) Mix_Volume(c, MixVolume(s.channelGroup[c], s.channelVolume[c]));
}

}  // namespace

namespace Audio {

bool Open() {
    State& s = state();
    if (s.open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(AudioClip::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("sound: no device (") + SDL_GetError() + "); playing on in silence");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    s.open = true;
    ApplyVolumes();
    return true;
}

void Close() {
    State& s = state();
    if (!s.open) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool HasDevice() {
    return state().open;
}

bool SetFloat(std::string_view name, float db) {
    State& s = state();
    if (name == "Music")
        s.musicDb = db;
    else if (name == "SFX")
        s.sfxDb = db;
    else
        return false;
    ApplyVolumes();
    return true;
}

bool GetFloat(std::string_view name, float& db) {
    const State& s = state();
    if (name == "Music")
        db = s.musicDb;
    else if (name == "SFX")
        db = s.sfxDb;
    else
        return false;
    return true;
}

int Play(AudioClip& clip, AudioGroup group, float volume, bool loop) {
    State& s = state();
    // Counted before the device check, so a call that returns -1 still counts.
    ++s.plays[group == AudioGroup::Music ? 0 : 1];
    if (!s.open) return -1;
    auto* chunk = static_cast<Mix_Chunk*>(clip.Chunk());
    if (!chunk) return -1;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return -1;
    s.channelGroup[channel] = group;
    s.channelVolume[channel] = volume;
    // The volume belongs to the channel, which is known only once the mixer has picked one; this
    // also replaces the level its previous sound left.
    Mix_Volume(channel, MixVolume(group, volume));
    return channel;
}

void StopChannel(int channel) {
    if (state().open && channel >= 0) Mix_HaltChannel(channel);
}

bool ChannelPlaying(int channel) {
    return state().open && channel >= 0 && Mix_Playing(channel) != 0;
}

int PlayCount(AudioGroup group) {
    return state().plays[group == AudioGroup::Music ? 0 : 1];
}

}  // namespace Audio
}  // namespace platform
