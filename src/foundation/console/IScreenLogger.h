#pragma once
// What the on-screen console needs of the panel it writes to. The panel is a component on the root of the console
// template, so that the console finds it there and holds it by reference.

#include <string>

#include "foundation/console/LogType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace game {

class IScreenLogger : public platform::Component {
public:
    /// Appends the banner and scrolls to the bottom.
    virtual void InitScreenText() = 0;
    /// Appends one entry in the level's colour, stamped with the local time when `withDate`. `classObject` is the
    /// object the entry is about (may be empty).
    virtual void UpdateScreenConsoleText(const std::string& message, LogType logType,
                                         platform::Ref<platform::Object> classObject, bool withDate) = 0;
    /// Empties the text.
    virtual void ClearConsole() = 0;
};

}  // namespace game
