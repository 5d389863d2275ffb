/*
 * Builds, when first asked with a device open, the stereo copy and the chunk that SDL_mixer plays,
 * and frees the chunk with the clip.
 */
#include "platform/audio/AudioClip.h"

#include <cstring>

#include <SDL_mixer.h>

#include "platform/audio/Audio.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

AudioClip::~AudioClip() {
    if (chunk_ && Audio::HasDevice()) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk_));
}

void* AudioClip::Chunk() {
    if (chunk_ || !Audio::HasDevice() || samples_.empty()) return chunk_;
    // The device is opened in stereo 16-bit at the clip rate.
    stereo_.resize(samples_.size() * 4);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        std::memcpy(&stereo_[i * 4], &samples_[i], 2);
        std::memcpy(&stereo_[i * 4 + 2], &samples_[i], 2);
    }
    // Quick loading copies nothing: the chunk points into stereo_, so that buffer must not be
    // resized or freed while the chunk lives.
    chunk_ = Mix_QuickLoad_RAW(stereo_.data(), Uint32(stereo_.size()));
    return chunk_;
}

}  // namespace platform
