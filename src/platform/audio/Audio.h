#pragma once
// The sound output and its mixer. The mixer has two groups, "Music" and "SFX", each with an exposed volume in
// decibels (0 is full, -80 and below is silent). Sounds play on voices; a voice belongs to one group and has its own
// volume. Without a sound device everything works the same in silence: voices still take their clip's length, so
// code that waits for a sound to end goes on.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform::Audio {

/// Opens the sound device; when there is none, says so once and goes on in silence. Safe to call twice.
void Open();
void Close();
/// True when sound reaches a device.
bool Audible();

/// Sets an exposed mixer value ("Music" or "SFX", in decibels); false for an unknown name.
bool SetFloat(std::string_view name, float decibels);
/// Reads an exposed mixer value; false for an unknown name.
bool GetFloat(std::string_view name, float& decibels);

using Voice = std::uint64_t;
/// Starts a clip in a group ("Music" or "SFX"); returns 0 when nothing could play.
Voice Play(const std::shared_ptr<AudioClip>& clip, std::string_view group, float volume, bool loop);
void Stop(Voice voice);
bool IsPlaying(Voice voice);
void SetVolume(Voice voice, float volume);
/// Voices playing now, for tests and the driver.
int PlayingCount();

/// Linear gain of a decibel value: 0 dB is 1, -80 dB and below is 0.
float GainOf(float decibels);

}  // namespace platform::Audio
