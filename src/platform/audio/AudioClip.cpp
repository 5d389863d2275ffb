#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {
namespace {

// A small fixed noise source, so a clip sounds the same on every run.
float NextNoise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

float WaveAt(AudioClip::Wave wave, float phase) {
    using Wave = AudioClip::Wave;
    const float t = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * t);
        case Wave::Square: return t < 0.5f ? 1.0f : -1.0f;
        case Wave::Triangle: return t < 0.5f ? 4.0f * t - 1.0f : 3.0f - 4.0f * t;
        case Wave::Saw: return 2.0f * t - 1.0f;
        case Wave::Noise: return 0;
    }
    return 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Synthesize(std::string name, const std::vector<Tone>& tones) {
    float length = 0;
    for (const Tone& tone : tones) length = std::max(length, tone.delay + tone.duration);
    std::vector<float> samples(static_cast<std::size_t>(length * kSampleRate), 0.0f);
    std::uint32_t noise = 12345;
    for (const Tone& tone : tones) {
        const std::size_t first = static_cast<std::size_t>(tone.delay * kSampleRate);
        const std::size_t count = static_cast<std::size_t>(tone.duration * kSampleRate);
        float phase = 0;
        for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
            const float t = static_cast<float>(i) / kSampleRate;
            const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
            const float hz = tone.startHz + (tone.endHz - tone.startHz) * progress;
            phase += hz / kSampleRate;
            const float attack = tone.attack > 0 ? std::min(1.0f, t / tone.attack) : 1.0f;
            const float envelope = attack * (1.0f - progress) * (1.0f - progress);
            const float pure = tone.wave == Wave::Noise ? NextNoise(noise) : WaveAt(tone.wave, phase);
            const float mixed = pure * (1.0f - tone.noise) + NextNoise(noise) * tone.noise;
            samples[first + i] += mixed * envelope * tone.volume;
        }
    }
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

}  // namespace platform
