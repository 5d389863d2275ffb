#pragma once
// The game's window loop: the display and the sound device, window and touch events turned into canvas input (the
// mouse is a finger; several real touches at once), one engine frame per refresh (capped at 60 Hz where presenting
// does not wait), rest while minimised, and the app's pause, resume and quit. Ctrl-C and SIGTERM quit cleanly.

#include <functional>
#include <string>

#include "platform/render/Display.h"

namespace platform::AppWindow {

struct Options {
    Display::Options display;
    bool sound = true;
};

/// Opens the display and sound, calls `start` (which loads the first scene), then runs frames until the window
/// closes or a quit is asked for, and ends with `finish` (which flushes what is pending). Returns the exit code: 0
/// after a clean quit, 1 when the display cannot open (having written one line saying why to standard error).
/// When the display goes away under the running game (its X server ends), the game ends as a quit does, `finish`
/// included, and the process leaves at once with code 1.
int Run(const Options& options, const std::function<void()>& start, const std::function<void()>& finish);

}  // namespace platform::AppWindow
