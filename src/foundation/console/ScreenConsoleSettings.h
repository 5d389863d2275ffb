#pragma once
// Whether the on-screen console runs, as the development profile sets it.

#include "platform/json/Fields.h"

namespace game {

struct ScreenConsoleSettings {
    bool EnableScreenLogging = false;
    bool EnableDoNotDestroyOnLoad = false;  // carried; the console does not consult it
    JSON_FIELDS(ScreenConsoleSettings, EnableScreenLogging, EnableDoNotDestroyOnLoad);
    bool operator==(const ScreenConsoleSettings&) const = default;
};

}  // namespace game
