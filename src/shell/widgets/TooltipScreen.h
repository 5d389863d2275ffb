#pragma once
// The item tooltip: a name, a description and a picture near a screen position, pulled inside the canvas.

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

class TooltipScreen : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> tooltipGroup;
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> nameText;
    platform::Ref<platform::Text> descriptionText;
    platform::Ref<platform::RectTransform> tooltipRectTransform;
    platform::Ref<platform::RectTransform> backgroundRectTransform;
    platform::Ref<platform::RectTransform> canvasRectTransform;

    /// Shows the tooltip at a canvas position: pulled in from the sides, and down from the top.
    void ShowToolTip(glm::vec2 position, const std::string& itemName, const std::string& itemDescription,
                     const platform::Sprite* icon);
    void HideToolTip();
};

}  // namespace game
