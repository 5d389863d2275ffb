#pragma once
// The canvas machinery: where the 1080×1920 canvas sits in the window (letterboxed into the safe area and drawn at
// the window's own resolution), pointer events with hit testing, the once-a-frame layout pass, drawing, and what the
// test driver needs to see and reach. Installed by the first Canvas.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Graphic;
}

namespace platform::CanvasSystem {

inline constexpr glm::vec2 kCanvasSize{1080, 1920};

/// Hooks input (frame start) and layouts (late update) into the engine; safe to call again.
void Install();

/// Fits the canvas into a pixel area (x0, y0, x1, y1) of the target, keeping its aspect; bars fill the rest.
void SetViewport(glm::vec4 areaPx);
/// The pixel area last given to SetViewport.
glm::vec4 Area();
/// The canvas's place in pixels (x0, y0, x1, y1).
glm::vec4 Viewport();
/// Pixels per canvas unit.
float Scale();
glm::vec2 PixelsToCanvas(glm::vec2 px);
glm::vec2 CanvasToPixels(glm::vec2 canvasPoint);

/// The part of the canvas that no notch or corner covers; the whole canvas unless set (the canvas itself already sits
/// inside the window's safe area).
UiRect SafeRect();
void SetSafeRect(UiRect rect);

/// Runs the layouts whose inputs changed (the engine does this once a frame; call it to settle at once).
void UpdateLayouts();
/// Draws every canvas into the bound framebuffer of `targetPx` pixels.
void Draw(glm::ivec2 targetPx);
/// Draws every canvas off screen at `sizePx` and writes a PNG. Needs an open display (an offscreen one will do).
bool DrawToPng(const std::string& path, glm::ivec2 sizePx, std::string& error);
/// Draws every canvas off screen at `sizePx`; RGBA, top row first.
std::vector<std::uint8_t> DrawToPixels(glm::ivec2 sizePx);

// Seeing and reaching, for the test driver.
struct TextInfo {
    Ref<Object> object;
    std::string text;  // as written, tags included
    UiRect rect;
};
struct TapInfo {
    Ref<Object> object;
    UiRect rect;
    bool reachable = false;  // a press at its centre lands on it
};
struct GraphicInfo {
    Ref<Object> object;
    Graphic* graphic = nullptr;
    UiRect drawn{0};   // what its paint covers (Graphic::DrawnRect)
    UiRect masked{0};  // the drawn part that the masks above it leave (it may still reach past the canvas)
    UiRect shown{0};   // the masked part on the canvas
    float alpha = 0;   // its colour's opacity times the groups' above it
};
/// Graphics that are drawn now and not clipped away or faded out, in draw order (the last is on top).
std::vector<GraphicInfo> VisibleGraphics();
/// Texts that are drawn now and not clipped away or faded out, in draw order.
std::vector<TextInfo> VisibleTexts();
/// Objects that take a click (or a drag) and are active and interactable, in draw order.
std::vector<TapInfo> Tappables();
/// The object of the topmost graphic that a pointer at a canvas point would land on; empty when none.
Ref<Object> HitTest(glm::vec2 canvasPoint);
/// Whether a pointer at the point lands on `target` or something under it (false when hidden or covered).
bool Reaches(Ref<Object> target, glm::vec2 canvasPoint);
/// The part of an object's rectangle that is drawn: clipped by masks above it and by the canvas; zero when hidden.
UiRect VisibleRect(Ref<Object> object);

struct Stats {
    long layouts = 0;      // layout passes that placed something, since start
    long textLayouts = 0;  // texts set again, since start
    int drawCalls = 0;     // in the last Draw
    int quads = 0;
};
Stats& Counters();

}  // namespace platform::CanvasSystem

namespace platform {
class Canvas;
}
namespace platform::CanvasSystem::detail {
void AddCanvas(Canvas* canvas);
void RemoveCanvas(Canvas* canvas);
}  // namespace platform::CanvasSystem::detail
