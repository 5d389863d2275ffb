#pragma once
// Sound: clips of PCM made by code or read from files, played by sources, through two mixer groups, "Music" and
// "SFX", whose levels are parameters in decibels (0 is full, -80 is silent). Without a sound device everything
// still works and nothing is heard.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

/// Mono 16-bit samples at 44.1 kHz.
class AudioClip {
public:
    static constexpr int kRate = 44100;
    explicit AudioClip(std::string name, std::vector<std::int16_t> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return float(samples_.size()) / kRate; }
    const std::vector<std::int16_t>& Samples() const { return samples_; }
    /// Engine use: the mixer's chunk, made on first play.
    void* Chunk();

private:
    std::string name_;
    std::vector<std::int16_t> samples_;
    std::vector<std::uint8_t> stereo_;
    void* chunk_ = nullptr;
};

enum class AudioGroup { Music, SFX };

/// Plays clips on its object; a looping source is music's usual form.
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

namespace Audio {

/// Opens the sound device; returns false (and the game plays on in silence) when there is none.
bool Open();
void Close();
bool HasDevice();

/// Sets a mixer parameter ("Music" or "SFX", in dB); returns false for an unknown name.
bool SetFloat(std::string_view name, float decibels);
/// Reads one; false for an unknown name.
bool GetFloat(std::string_view name, float& decibels);

/// Plays a clip in a group; returns the channel or -1 (no device, or no free channel).
int Play(AudioClip& clip, AudioGroup group, float volume, bool loop);
void StopChannel(int channel);
bool ChannelPlaying(int channel);
/// Sounds started since the start, by group (what a test can check without a device).
int PlayCount(AudioGroup group);

}  // namespace Audio
}  // namespace platform
