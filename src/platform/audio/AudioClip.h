#pragma once
// A sound in memory: mono 32-bit float samples at a fixed rate, made by code. The game's stand-in sounds are
// synthesised: a tone that slides from one pitch to another under an attack-decay envelope, with some noise mixed
// in, or a sum of such parts. No files are read.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    static constexpr int kSampleRate = 22050;

    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    /// One voice of a synthesised sound.
    struct Tone {
        Wave wave = Wave::Sine;
        float startHz = 440;
        float endHz = 440;      // the pitch slides linearly to this
        float duration = 0.2f;  // seconds
        float delay = 0;        // seconds of silence before it
        float attack = 0.005f;  // seconds to full volume
        float volume = 0.5f;
        float noise = 0;  // 0..1 of white noise mixed into the wave
    };

    AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

    /// Mixes the tones into one clip; the length is that of the longest. The same tones give the same samples.
    static std::shared_ptr<AudioClip> Synthesize(std::string name, const std::vector<Tone>& tones);

    const std::string& Name() const { return name_; }
    const std::vector<float>& Samples() const { return samples_; }
    float Length() const { return static_cast<float>(samples_.size()) / kSampleRate; }

private:
    std::string name_;
    std::vector<float> samples_;
};

}  // namespace platform
