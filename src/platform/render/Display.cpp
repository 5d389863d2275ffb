/*
 * Keeps the program's single window and GL context in one static state, where a non-null window
 * means open. Open builds it step by step, and each failure after SDL starts goes through Fail,
 * which undoes the steps taken so far. Drawing, reading pixels and presenting need a successful
 * Open first, and Close releases GPU resources while the context still exists.
 */
#include "platform/render/Display.h"

#include <cstdlib>
#include <cstring>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/Log.h"
#include "platform/render/Gpu.h"

// Weak, so the address is null in builds without the leak sanitizer; Close tests it before
// calling.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace platform::Display {
namespace {

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    bool vsync = false;
    glm::vec4 insets{0};
};

State& state() {
    static State s;
    return s;
}

// Tears down whatever Open had made and returns false, so callers can return its result directly.
// The reason is passed by value because it may quote SDL's error or the driver's version string,
// which must be copied before the teardown.
bool Fail(std::string& error, std::string reason) {
    error = std::move(reason);
    State& s = state();
    if (s.context) SDL_GL_DeleteContext(s.context);
    if (s.window) SDL_DestroyWindow(s.window);
    s = State{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

}  // namespace

bool Open(const Options& options, std::string& error) {
    State& s = state();
    // An earlier window is closed first, so it is gone even if this Open then fails.
    if (s.window) Close();
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    } else {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        const bool askedOffscreen = asked && std::strcmp(asked, "offscreen") == 0;
        // Checked before SDL starts, so this refusal has nothing to undo. Setting
        // SDL_VIDEODRIVER=offscreen counts as asking and passes without a display.
        if (!askedOffscreen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
            error = "no display: set DISPLAY (or run under xvfb-run) to open the game's window";
            return false;
        }
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, std::string("no display: ") + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool onOffscreen = driver && std::strcmp(driver, "offscreen") == 0;
    // SDL may pick the offscreen driver by itself when no other works; that is accepted only if
    // the options or the environment asked for it.
    if (onOffscreen && !options.offscreen) {
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        if (!asked || std::strcmp(asked, "offscreen") != 0) {
            return Fail(error, "no display: only the offscreen driver is available");
        }
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.offscreen || onOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
    s.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                options.height, flags);
    if (!s.window) return Fail(error, std::string("no window: ") + SDL_GetError());
    s.context = SDL_GL_CreateContext(s.window);
    if (!s.context) return Fail(error, std::string("no OpenGL ES 3: ") + SDL_GetError());
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Compares the first 11 characters, so 3.0, 3.1 and 3.2 all pass while "OpenGL ES 2.0" is
    // refused.
    if (!version || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        return Fail(error, std::string("no OpenGL ES 3: the driver offers ") + (version ? version : "nothing"));
    }
    s.offscreen = options.offscreen || onOffscreen;
    // The swap interval is requested only for a visible window, and vsync stays false if the
    // driver refuses, so VsyncWaits reports what was accepted rather than what was asked.
    s.vsync = options.vsync && !s.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    if (!s.vsync) SDL_GL_SetSwapInterval(0);
    if (!s.offscreen) SDL_SetWindowMinimumSize(s.window, 180, 320);
    Log::Info(std::string("display: ") + (driver ? driver : "?") + ", " + version);
    return true;
}

bool IsOpen() {
    return state().window != nullptr;
}

void Close() {
    State& s = state();
    if (!s.window) return;
    // Must come before the context is deleted, since GL objects can only be freed while it exists.
    gpu::ReleaseAll();
    // The GL driver's own allocations are unloaded with the context; look for leaks while they still resolve.
    if (__lsan_do_leak_check) __lsan_do_leak_check();
    SDL_GL_DeleteContext(s.context);
    SDL_DestroyWindow(s.window);
    // Also clears the safe insets, so they must be set again after reopening.
    s = State{};
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 PixelSize() {
    State& s = state();
    if (!s.window) return {0, 0};
    int w = 0, h = 0;
    // On high-density screens this can be larger than the window size given in Options.
    SDL_GL_GetDrawableSize(s.window, &w, &h);
    return {w, h};
}

glm::vec4 SafeArea() {
    const glm::vec2 size = PixelSize();
    const glm::vec4 in = state().insets;
    // A 540x960 drawable with insets (0, 20, 0, 40) gives (0, 20, 540, 920). The max keeps the far
    // edges from falling below the near ones when the insets exceed the size.
    return {in.x, in.y, std::max(in.x, size.x - in.z), std::max(in.y, size.y - in.w)};
}

void SetSafeInsets(glm::vec4 insets) {
    state().insets = glm::max(insets, glm::vec4(0));
}

void Present() {
    if (state().window) SDL_GL_SwapWindow(state().window);
}

bool VsyncWaits() {
    return state().vsync;
}

int RefreshRate() {
    State& s = state();
    SDL_DisplayMode mode;
    if (s.window && SDL_GetWindowDisplayMode(s.window, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

std::vector<std::uint8_t> ReadPixels(glm::ivec2 size) {
    std::vector<std::uint8_t> rgba(std::size_t(size.x) * size.y * 4);
    // Rows are packed without padding, as the flip below expects; the setting stays in force
    // afterwards.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads bottom row first.
    const std::size_t row = std::size_t(size.x) * 4;
    std::vector<std::uint8_t> line(row);
    // Swaps rows from both ends inwards: with 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::uint8_t* a = rgba.data() + row * y;
        std::uint8_t* b = rgba.data() + row * (size.y - 1 - y);
        std::memcpy(line.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, line.data(), row);
    }
    return rgba;
}

bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba, glm::ivec2 size, std::string& error) {
    if (rgba.size() < std::size_t(size.x) * size.y * 4) {
        error = "too few pixels for the picture's size";
        return false;
    }
    // The surface borrows the vector's memory instead of copying it, so rgba must outlive it;
    // freeing the surface leaves the pixels alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), size.x, size.y,
                                                              32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = std::string("cannot write ") + path + ": " + IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

void* NativeWindow() {
    // The SDL_Window stays owned here, and the pointer is invalid after Close.
    return state().window;
}

}  // namespace platform::Display
