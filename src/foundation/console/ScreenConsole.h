#pragma once
// The on-screen development console: log lines shown on a panel over the game while the development profile
// enables screen logging. With it disabled every call returns at once and nothing is shown.

#include "foundation/console/ScreenConsoleSettings.h"

namespace game {

class ScreenConsole {
public:
    /// The settings in force; both flags false until the development profile hands its own over.
    static inline ScreenConsoleSettings screenConsoleSettings;

    static void UpdateSettings(const ScreenConsoleSettings& settings) { screenConsoleSettings = settings; }

    // TODO(#5): the panel (Log, LogWarning, LogError, InitConsole, Dispose, ScreenConsoleVisibility and the
    // "Console/UIConsole" template with ScreenConsoleUI and MoveConsole) needs the canvas.
};

}  // namespace game
