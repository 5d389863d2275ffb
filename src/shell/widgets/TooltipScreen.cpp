/*
 * Fills and shows the tooltip, then shifts it to fit the canvas. The world position is set first
 * because the limits below work on the anchored position read back from it.
 */
#include "shell/widgets/TooltipScreen.h"

namespace game {

void TooltipScreen::ShowToolTip(glm::vec2 position, const std::string& itemName, const std::string& itemDescription,
                                const platform::Sprite* icon) {
    if (tooltipGroup) tooltipGroup->SetActive(true);
    if (nameText) nameText->SetValue(itemName);
    if (descriptionText) descriptionText->SetValue(itemDescription);
    if (iconImage) {
        iconImage->SetSprite(icon);
        iconImage->Owner().SetActive(icon != nullptr);
    }
    if (!tooltipRectTransform) return;
    tooltipRectTransform->SetWorldPosition(position);
    glm::vec2 at = tooltipRectTransform->AnchoredPosition();
    const glm::vec2 size = backgroundRectTransform ? backgroundRectTransform->Size() : glm::vec2(0);
    const glm::vec2 canvas = canvasRectTransform ? canvasRectTransform->Size() : glm::vec2(1080, 1920);
    // The position is treated as the tooltip's horizontal centre: on a canvas 1080 wide, a tooltip
    // 400 wide at 1000 moves to 880, and one at 100 moves to 200.
    if (at.x + 0.5f * size.x > canvas.x) {
        at.x = canvas.x - 0.5f * size.x;
    } else if (at.x - 0.5f * size.x < 0) {
        at.x = 0.5f * size.x;
    }
    // Keeps 1.3 heights free above the position: 300 high at 1700 on a 1920 canvas drops to 1530.
    if (at.y + 1.3f * size.y > canvas.y) at.y = canvas.y - 1.3f * size.y;
    tooltipRectTransform->SetAnchoredPosition(at);
}

void TooltipScreen::HideToolTip() {
    if (tooltipGroup) tooltipGroup->SetActive(false);
}

}  // namespace game
