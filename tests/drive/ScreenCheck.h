#pragma once
// What a person sees wrong on a screen at a glance, read from the canvas as it stands: a text that does not fit its
// box or is shrunk past reading, two texts over each other, a text under another widget, a widget past the edge of
// its panel or of the safe area, a list that cuts a row short of its panel's edge, a slider's knob past its track, a
// touch target too small for a finger or so close to another in its grid that they read as one, a touch area grown
// past its picture over another target. Each fault is one line that names the objects.
//
// The screen is what is drawn over the last graphic that covers the whole canvas (a screen's backdrop, a pop-up's
// shade): what lies under that is another screen, out of sight or behind a modal one. So is a text that lies wholly
// under an opaque panel of a quarter of the canvas or more (a card laid over the menu). A panel is an object marked
// `Bounds`; what is drawn under it must stay inside it. A widget marked `Overhang` (or under one) is meant to lie
// over its neighbours and past its panel, and only its texts and its size as a target are checked.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace drive {

struct CheckRules {
    /// The smallest text that reads, in canvas units: 11 points on a phone 375 points wide.
    float readableSize = 32;
    /// The smallest side of a touch target, in canvas units: 44 points on a phone 375 points wide.
    float touchSize = 128;
    /// How far apart two cells of a grid that take a finger stand at least, in canvas units: closer, they read as
    /// one.
    float apart = 12;
    /// How far two things may touch before they overlap, in canvas units: an outline, a rounding.
    float slack = 2;
    /// How much empty panel a list may leave past an edge at which it cuts a row: a panel's margin.
    float listRoom = 64;
};

/// The faults of the screen as it is laid out for the canvas's present place in the window. Every widget is judged
/// as it is drawn, at the scale it stands at (a reward strip at two thirds, a pop-up halfway in): whoever wants a
/// screen checked once it stands still waits for `Motion` to settle first.
std::vector<std::string> CheckScreen(const CheckRules& rules = {});
/// The screen in sight, by the object that draws its backdrop (the last graphic that covers the whole canvas).
std::string ScreenName();
/// A number that changes while anything on the screen fades or grows: the opacity and scale of every graphic
/// shown, overhangs (damage numbers rising, a badge's pulse) left out. Two frames that agree on it stand still.
std::uint64_t Motion();
/// The faults of the screen in a window of `windowPx` pixels: the canvas is fitted into it and laid out again for
/// that size (text is set at the window's resolution), checked, then put back.
std::vector<std::string> CheckScreenIn(glm::ivec2 windowPx, const CheckRules& rules = {});

}  // namespace drive
