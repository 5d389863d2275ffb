#pragma once
// The development console's built-in template, "Console/UIConsole": a translucent log panel along the top of the
// screen, over everything else, with its tool bar and its move overlay.

namespace content {

/// Registers the console template and its icons; safe to repeat.
void RegisterConsole();

}  // namespace content
