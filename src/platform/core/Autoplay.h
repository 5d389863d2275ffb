#pragma once
// Where a bot plugs in: the game registers one function that plays a frame (moves, fights, picks perks) through
// the same input a player gives, and the test driver calls it once a frame while a script asks for it. With none
// registered, autoplay cannot run and says so.

#include <functional>

namespace platform::Autoplay {

/// Sets the bot; an empty function removes it. The last one registered wins.
void Register(std::function<void()> playFrame);
bool Registered();
/// Plays one frame; throws std::logic_error when no bot is registered.
void PlayFrame();

}  // namespace platform::Autoplay
