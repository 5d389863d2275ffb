#pragma once
// A sound: mono 16-bit samples at 44.1 kHz, made by code (the stand-in content synthesises all of its sounds). Clips
// are shared (`shared_ptr`) by the sources that play them.

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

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

}  // namespace platform
