#pragma once
// The display: one window with an OpenGL ES 3 context, or a hidden one for drawing without a screen. The game has
// a single display; everything that draws asks it for the drawable size. Opening refuses, with a one-line reason,
// when there is no display or no OpenGL ES 3, and never falls back to drawing off screen unless asked to.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace platform::Display {

struct Options {
    std::string title = "Brindlecove";
    int width = 540;  // window size in screen points
    int height = 960;
    bool offscreen = false;  // a hidden window on the offscreen driver, for tests and pictures
    bool vsync = true;
};

/// Opens the window and its context. On failure returns false and sets `error` to one line saying why.
bool Open(const Options& options, std::string& error);
bool IsOpen();
/// Closes the window and the context; drawing resources are released first.
void Close();

/// The drawable size in pixels.
glm::ivec2 PixelSize();
/// The part of the drawable that no notch or rounded corner covers, in pixels, origin bottom left: min and max.
glm::vec4 SafeArea();
/// Sets the safe area inset in pixels (left, bottom, right, top); all zero by default.
void SetSafeInsets(glm::vec4 insets);

/// Shows what was drawn.
void Present();
/// Whether presenting was asked to wait for the refresh (under a virtual display it still may not).
bool VsyncWaits();
/// The display's refresh rate in hertz, or 60 when unknown.
int RefreshRate();

/// RGBA pixels of the bound framebuffer, top row first.
std::vector<std::uint8_t> ReadPixels(glm::ivec2 size);
/// Writes RGBA pixels (top row first) to a PNG file; returns false with a reason in `error`.
bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, glm::ivec2 size, std::string& error);

/// Engine use: the native window handle, for the window loop.
void* NativeWindow();

}  // namespace platform::Display
