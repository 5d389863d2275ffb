#pragma once
// The mixer: the sound device, and the "Music" and "SFX" groups whose levels are parameters in decibels (0 is full,
// -80 is silent). Without a sound device everything still works and nothing is heard.

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"

namespace platform {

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
