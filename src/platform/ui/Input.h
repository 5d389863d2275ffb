#pragma once
// Pointer and key input, in canvas units. The window and the test driver feed it the same way; what they feed is
// queued and handed to the canvas's pointer events at the start of the next frame. A mouse is pointer 0; touches
// use their own ids, several at once.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace platform::Input {

/// `seenFrame` is the last frame that was on screen when the pointer went down; by default the current one, as for
/// input fed between frames. A press lands only on what was active by then.
void PointerDown(int id, glm::vec2 canvasPoint, std::optional<int> seenFrame = std::nullopt);
void PointerMove(int id, glm::vec2 canvasPoint);
void PointerUp(int id, glm::vec2 canvasPoint);
/// A wheel turn over a canvas point; positive y scrolls the content up (shows what is above).
void Wheel(glm::vec2 canvasPoint, glm::vec2 delta);
/// Keys by name ("Escape", "Space", "A", "Left"...).
void KeyDown(std::string name);
void KeyUp(std::string name);
/// Lets go of every pointer and key (the window lost focus).
void ReleaseAll();

/// A pointer went down during this frame.
bool PointerWentDown();
/// Any pointer or key is held.
bool AnyInputHeld();
int PointersHeld();
/// Where the last pointer event happened.
glm::vec2 PointerPosition();
bool KeyHeld(std::string_view name);
/// The keys held, in the order they went down.
std::vector<std::string> KeysHeld();
/// The key went down during this frame.
bool KeyPressed(std::string_view name);

/// Mouse buttons. The left one is pointer 0 and goes through PointerDown and PointerUp; the others only report
/// their state here, at the pointer's last position.
enum class MouseButton { Left, Right, Middle };
void MouseButtonDown(MouseButton button);
void MouseButtonUp(MouseButton button);
bool MouseButtonHeld(MouseButton button);
/// The button went down during this frame.
bool MouseButtonPressed(MouseButton button);

/// A virtual axis from -1 to 1: "Horizontal" (A and D, Left and Right) or "Vertical" (S and W, Down and Up). Keys
/// of both directions held cancel out. Any other name throws std::invalid_argument.
float Axis(std::string_view name);
/// A virtual button: "Jump" (Space). Any other name throws std::invalid_argument.
bool ButtonHeld(std::string_view name);

namespace detail {
struct Queued {
    enum class Kind { Down, Move, Up, Wheel, KeyDown, KeyUp, ButtonDown, ButtonUp } kind;
    int id = 0;
    glm::vec2 point{0};
    glm::vec2 delta{0};
    std::string key;
    int seenFrame = 0;  // Down: the last frame on screen when it went down
};
/// Engine use: starts a frame's input and hands over what was queued, oldest first.
void BeginFrame(void (*deliver)(const Queued&));
}  // namespace detail

}  // namespace platform::Input
