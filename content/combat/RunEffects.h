#pragma once
// The whole-screen effects of a run, told by the level's broadcasts: the fade between arenas and the slow motion
// of an arena's last killing blow.

namespace content {

/// The fade cover, on a canvas of its own drawn at `sortOrder`: it darkens the screen in a third of a second and
/// clears as quickly, and is off while clear.
void BuildFader(int sortOrder);
/// Slow motion at the last killing blow of an arena, ended on a real-time timer.
void BuildSlowMotion();

}  // namespace content
