#pragma once
// One entry of the screen manager's reward pulse.

#include <string>

#include <glm/glm.hpp>

#include "platform/scene/Object.h"

namespace game {

/// One element of a reward pulse: it swells and settles in three beats, optionally showing a new text.
class DopamineJump {
public:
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

}  // namespace game
