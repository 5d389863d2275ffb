#pragma once
// Where a bot plugs in: the game registers one function that plays a frame (moves, fights, picks perks) through
// the same input a player gives, and the test driver calls it once a frame while a script asks for it. With none
// registered, autoplay cannot run and says so.

#include <functional>

namespace platform::Autoplay {

/// Whom the bot plays as: a practised player, who uses every control the fight offers, or a new player, who walks
/// to the nearest foe and keeps swinging, and never dodges, dashes, shoots or fires the ability.
enum class Style { Practised, Novice };

/// Sets the bot; an empty function removes it. The last one registered wins.
void Register(std::function<void(Style)> playFrame);
bool Registered();
/// Plays one frame in that style; throws std::logic_error when no bot is registered.
void PlayFrame(Style style = Style::Practised);

}  // namespace platform::Autoplay
