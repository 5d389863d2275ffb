#pragma once
// Opens the display off screen for tests that draw. Under AddressSanitizer the GL driver's shader compiler frees
// with the wrong call as it drops compiled shaders, so sanitized runs use the driver without one.

#include <cstdlib>
#include <string>

#include "platform/render/Display.h"

namespace platform::testing {

inline bool OpenOffscreenDisplay(std::string& error) {
#if defined(__SANITIZE_ADDRESS__)
    setenv("GALLIUM_DRIVER", "softpipe", 0);
#endif
    Display::Options o;
    o.offscreen = true;
    return Display::Open(o, error);
}

}  // namespace platform::testing
