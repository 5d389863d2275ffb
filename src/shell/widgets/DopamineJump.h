#pragma once
// The records of the screen manager's two feedback animations: one entry of a reward pulse, and one button being
// bounced.

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"
#include "platform/ui/RectTransform.h"

namespace game {

/// One element of a reward pulse: it swells and settles in three beats, optionally showing a new text.
struct DopamineJump {
    platform::Ref<platform::Object> DopamineObject;
    std::string NewText;             // empty: the text stays
    bool PlayNextInstantly = false;  // true: the next entry starts at once
    bool ScaleParent = false;        // pulse the element's parent instead
    glm::vec4 NewColor{1};           // the text's colour during the pulse

    DopamineJump() = default;
    DopamineJump(platform::Ref<platform::Object> dopamineObject, std::string newText, bool playNextInstantly,
                 bool scaleParent, glm::vec4 newColor)
        : DopamineObject(dopamineObject),
          NewText(std::move(newText)),
          PlayNextInstantly(playNextInstantly),
          ScaleParent(scaleParent),
          NewColor(newColor) {}
};

/// A button being bounced: its size before the press and the running shrink.
struct TransformsAndSizes {
    platform::Ref<platform::RectTransform> transform;
    float width = 0;
    float height = 0;
    bool expanding = false;
    platform::RoutineHandle coroutine;
};

}  // namespace game
