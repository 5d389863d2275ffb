#include "platform/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform::Audio {
namespace {

constexpr int kChannels = 32;

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const {
        if (!chunk) return;
        SDL_free(chunk->abuf);
        chunk->abuf = nullptr;
        Mix_FreeChunk(chunk);
    }
};

struct VoiceState {
    std::shared_ptr<AudioClip> clip;
    std::string group;
    float volume = 1;
    bool loop = false;
    int channel = -1;  // on the device, or -1 in silence
    double ends = 0;   // real time at which a silent voice ends
};

struct State {
    bool opened = false;
    bool audible = false;
    int deviceRate = AudioClip::kSampleRate;
    std::map<std::string, float, std::less<>> mixer{{"Music", 0.0f}, {"SFX", 0.0f}};
    std::map<Voice, VoiceState> voices;
    std::map<const AudioClip*, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks;
    Voice next = 1;
};

State& state() {
    static State s;
    return s;
}

// The clip as the device's 16-bit stereo at its rate, made once per clip.
Mix_Chunk* ChunkOf(const AudioClip& clip) {
    State& s = state();
    auto it = s.chunks.find(&clip);
    if (it != s.chunks.end()) return it->second.get();
    const auto& in = clip.Samples();
    const double step = static_cast<double>(AudioClip::kSampleRate) / s.deviceRate;
    const std::size_t frames = static_cast<std::size_t>(in.size() / step);
    auto* pcm = static_cast<Sint16*>(SDL_malloc(frames * 2 * sizeof(Sint16)));
    if (!pcm) return nullptr;
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = i * step;
        const std::size_t k = static_cast<std::size_t>(at);
        const float a = in[std::min(k, in.size() - 1)];
        const float b = in[std::min(k + 1, in.size() - 1)];
        const float v = a + (b - a) * static_cast<float>(at - k);
        const auto sample = static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        pcm[2 * i] = sample;
        pcm[2 * i + 1] = sample;
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(pcm), static_cast<Uint32>(frames * 4));
    if (!chunk) {
        SDL_free(pcm);
        return nullptr;
    }
    s.chunks.emplace(&clip, std::unique_ptr<Mix_Chunk, ChunkDeleter>(chunk));
    return chunk;
}

float GroupGain(std::string_view group) {
    const auto& mixer = state().mixer;
    auto it = mixer.find(group);
    return it == mixer.end() ? 1.0f : GainOf(it->second);
}

void ApplyVolume(const VoiceState& v) {
    if (v.channel < 0) return;
    const float gain = std::clamp(v.volume * GroupGain(v.group), 0.0f, 1.0f);
    Mix_Volume(v.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
}

// A device voice has ended when its channel stopped or went on to another chunk.
bool Live(const VoiceState& v) {
    if (v.channel >= 0) return Mix_Playing(v.channel) && Mix_GetChunk(v.channel) == state().chunks[v.clip.get()].get();
    return v.loop || Time::RealTime() < v.ends;
}

}  // namespace

float GainOf(float decibels) {
    return decibels <= -80.0f ? 0.0f : std::pow(10.0f, std::min(decibels, 20.0f) / 20.0f);
}

void Open() {
    State& s = state();
    if (s.opened) return;
    s.opened = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(AudioClip::kSampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Info(std::string("No sound device (") + SDL_GetError() + "): playing on in silence");
        return;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2) {
        Log::Info("The sound device does not take 16-bit stereo: playing on in silence");
        Mix_CloseAudio();
        return;
    }
    s.deviceRate = rate;
    Mix_AllocateChannels(kChannels);
    s.audible = true;
}

void Close() {
    State& s = state();
    if (!s.opened) return;
    if (s.audible) {
        Mix_HaltChannel(-1);
        s.chunks.clear();
        Mix_CloseAudio();
    }
    s.voices.clear();
    s.opened = s.audible = false;
}

bool Audible() {
    return state().audible;
}

bool SetFloat(std::string_view name, float decibels) {
    State& s = state();
    auto it = s.mixer.find(name);
    if (it == s.mixer.end()) return false;
    it->second = decibels;
    for (const auto& [_, v] : s.voices) ApplyVolume(v);
    return true;
}

bool GetFloat(std::string_view name, float& decibels) {
    const auto& mixer = state().mixer;
    auto it = mixer.find(name);
    if (it == mixer.end()) return false;
    decibels = it->second;
    return true;
}

Voice Play(const std::shared_ptr<AudioClip>& clip, std::string_view group, float volume, bool loop) {
    if (!clip) return 0;
    State& s = state();
    std::erase_if(s.voices, [](const auto& entry) { return !Live(entry.second); });
    VoiceState v{clip, std::string(group), volume, loop, -1, Time::RealTime() + clip->Length()};
    if (s.audible) {
        Mix_Chunk* chunk = ChunkOf(*clip);
        if (!chunk) return 0;
        v.channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (v.channel < 0) return 0;  // every channel busy: the sound is dropped
        for (auto it = s.voices.begin(); it != s.voices.end();) {
            it = it->second.channel == v.channel ? s.voices.erase(it) : std::next(it);
        }
        ApplyVolume(v);
    }
    const Voice id = s.next++;
    s.voices.emplace(id, std::move(v));
    return id;
}

void Stop(Voice voice) {
    State& s = state();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    if (it->second.channel >= 0 && Live(it->second)) Mix_HaltChannel(it->second.channel);
    s.voices.erase(it);
}

bool IsPlaying(Voice voice) {
    State& s = state();
    auto it = s.voices.find(voice);
    return it != s.voices.end() && Live(it->second);
}

void SetVolume(Voice voice, float volume) {
    State& s = state();
    auto it = s.voices.find(voice);
    if (it == s.voices.end()) return;
    it->second.volume = volume;
    ApplyVolume(it->second);
}

int PlayingCount() {
    int n = 0;
    for (const auto& [_, v] : state().voices) n += Live(v) ? 1 : 0;
    return n;
}

}  // namespace platform::Audio
