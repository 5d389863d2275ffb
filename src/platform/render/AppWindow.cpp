#include "platform/render/AppWindow.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer3D.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasSystem.h"
#include "platform/ui/Input.h"

namespace platform::AppWindow {
namespace {

std::atomic<bool> quitAsked{false};

void OnSignal(int) {
    quitAsked = true;
}

/// What ends the game however it ends, for the display's loss to run too.
const std::function<void()>* finishing = nullptr;

/// Called by Xlib when the connection to the X server breaks, wherever the game stands. Were it to return, Xlib would
/// end the process with exit(), whose static destructors then tear the live world down under the engine (a scene's
/// objects outlive the slot table they release into: the heap is corrupted). The game ends as a quit ends instead,
/// and the process leaves without running any destructor.
int OnDisplayLost(void*) {
    static bool lost = false;
    if (!std::exchange(lost, true)) {
        Log::Warning("app: the display went away; the game quits");
        Engine::Quit();
        if (finishing && *finishing) (*finishing)();
    }
    std::_Exit(1);
}

/// Takes the display's loss from Xlib when the window is on an X server (SDL loads the library itself).
void WatchDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0) return;
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return;
    using Handler = int (*)(void*);
    if (auto set = reinterpret_cast<Handler (*)(Handler)>(dlsym(xlib, "XSetIOErrorHandler"))) set(&OnDisplayLost);
    dlclose(xlib);
}

/// A window point to a canvas point.
glm::vec2 ToCanvas(SDL_Window* window, float x, float y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    const glm::vec2 px = Display::PixelSize();
    const glm::vec2 p{x * px.x / float(std::max(ww, 1)), px.y - y * px.y / float(std::max(wh, 1))};
    return CanvasSystem::PixelsToCanvas(p);
}

glm::vec2 TouchToCanvas(float nx, float ny) {
    const glm::vec2 px = Display::PixelSize();
    return CanvasSystem::PixelsToCanvas({nx * px.x, px.y - ny * px.y});
}

/// The frames that went on screen: the last one, presented at `at` (ticks), and the one before it. A picture can
/// follow several frames that were never drawn (Engine::Advance).
struct Shown {
    Uint32 at = 0;
    int frame = 0, before = 0;
};

/// The last frame that was on screen when an event happened: the one shown before the last when the event came
/// before the last was presented, as input that arrives while a frame is drawn does.
int SeenFrame(Uint32 timestamp, const Shown& shown) {
    return SDL_TICKS_PASSED(timestamp, shown.at) ? shown.frame : shown.before;
}

/// Handles one event; returns false on quit.
bool Handle(const SDL_Event& e, SDL_Window* window, bool& minimised, bool& paused, const Shown& shown) {
    const auto setPaused = [&](bool p) {
        if (p == paused) return;
        paused = p;
        Log::Info(p ? "app: paused" : "app: resumed");
        if (p) Input::ReleaseAll();
        Engine::Pause(p);
    };
    switch (e.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                minimised = true;
                setPaused(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                       e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                minimised = false;
                setPaused(false);
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::ReleaseAll();
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: setPaused(true); break;
        case SDL_APP_DIDENTERFOREGROUND: setPaused(false); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input::PointerDown(0, ToCanvas(window, float(e.button.x), float(e.button.y)),
                                   SeenFrame(e.button.timestamp, shown));
            } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
                Input::PointerMove(0, ToCanvas(window, float(e.button.x), float(e.button.y)));
                Input::MouseButtonDown(e.button.button == SDL_BUTTON_RIGHT ? Input::MouseButton::Right
                                                                           : Input::MouseButton::Middle);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            if (e.button.button == SDL_BUTTON_LEFT) {
                Input::PointerUp(0, ToCanvas(window, float(e.button.x), float(e.button.y)));
            } else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE) {
                Input::MouseButtonUp(e.button.button == SDL_BUTTON_RIGHT ? Input::MouseButton::Right
                                                                         : Input::MouseButton::Middle);
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                Input::PointerMove(0, ToCanvas(window, float(e.motion.x), float(e.motion.y)));
            }
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Wheel(ToCanvas(window, float(mx), float(my)), glm::vec2(float(e.wheel.x), float(e.wheel.y)) * flip);
            break;
        }
        case SDL_FINGERDOWN:
            Input::PointerDown(1 + int(e.tfinger.fingerId & 0xFFFF), TouchToCanvas(e.tfinger.x, e.tfinger.y),
                               SeenFrame(e.tfinger.timestamp, shown));
            break;
        case SDL_FINGERMOTION:
            Input::PointerMove(1 + int(e.tfinger.fingerId & 0xFFFF), TouchToCanvas(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            Input::PointerUp(1 + int(e.tfinger.fingerId & 0xFFFF), TouchToCanvas(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            if (!e.key.repeat) Input::KeyDown(SDL_GetKeyName(e.key.keysym.sym));
            break;
        case SDL_KEYUP: Input::KeyUp(SDL_GetKeyName(e.key.keysym.sym)); break;
        default: break;
    }
    return true;
}

void DrawFrame() {
    const glm::ivec2 size = Display::PixelSize();
    CanvasSystem::SetViewport(Display::SafeArea());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glClearColor(0.05f, 0.06f, 0.09f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Renderer3D::RenderCameras(CanvasSystem::Viewport());
    CanvasSystem::Draw(size);
}

}  // namespace

int Run(const Options& options, const std::function<void()>& start, const std::function<void()>& finish) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string error;
    if (!Display::Open(options.display, error)) {
        std::fprintf(stderr, "brindlecove: %s\n", error.c_str());
        return 1;
    }
    quitAsked = false;
    finishing = &finish;
    WatchDisplay();
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    if (options.sound) Audio::Open();
    auto* window = static_cast<SDL_Window*>(Display::NativeWindow());
    CanvasSystem::Install();
    CanvasSystem::SetViewport(Display::SafeArea());
    start();

    using Clock = std::chrono::steady_clock;
    const int refresh = std::max(1, Display::RefreshRate());
    auto last = Clock::now();
    bool minimised = false, paused = false, running = true;
    Shown shown;         // the last frames that went on screen
    int fastFrames = 0;  // frames in a row that presenting did not wait
    long frames = 0;
    const auto started = Clock::now();
    while (running && !quitAsked) {
        SDL_Event e;
        if (minimised) {  // rest: no frames until the window comes back
            if (SDL_WaitEventTimeout(&e, 200) && !Handle(e, window, minimised, paused, shown)) break;
            last = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&e)) {
            if (!Handle(e, window, minimised, paused, shown)) running = false;
        }
        if (!running || quitAsked) break;
        const auto now = Clock::now();
        const double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        Engine::Advance(dt, DrawFrame);
        ++frames;
        const auto beforePresent = Clock::now();
        Display::Present();
        shown = {SDL_GetTicks(), Time::FrameCount(), shown.frame};
        const double presentTook = std::chrono::duration<double>(Clock::now() - beforePresent).count();
        // Where presenting waits for the display it paces the loop; where it does not, hold to 60 Hz.
        fastFrames = presentTook < 0.25 / refresh ? fastFrames + 1 : 0;
        if (!Display::VsyncWaits() || fastFrames > 3 || refresh > 240) {
            const auto frameEnd = now + std::chrono::microseconds(1000000 / 60);
            std::this_thread::sleep_until(frameEnd);
        }
    }
    const double ran = std::chrono::duration<double>(Clock::now() - started).count();
    char line[96];
    std::snprintf(line, sizeof line, "app: quit after %ld frames (%.1f a second)", frames,
                  ran > 0 ? double(frames) / ran : 0.0);
    Log::Info(line);
    Engine::Quit();
    Engine::Shutdown();
    if (finish) finish();
    finishing = nullptr;
    Audio::Close();
    Display::Close();
    SDL_Quit();
    return 0;
}

}  // namespace platform::AppWindow
