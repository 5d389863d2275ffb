/*
 * Drives the shared tooltip screen for one tile, using a flag to pair each opening with one
 * closing. A tile disabled without having been pressed therefore leaves the tooltip screen alone.
 */
#include "economy/shop/screens/StoreItemToolTipTrigger.h"

#include "economy/shop/screens/StorePurchaseUI.h"
#include "platform/ui/RectTransform.h"
#include "shell/UIManager.h"

namespace game {

void StoreItemToolTipTrigger::TooltipOpen() {
    isShowingToolTtip = true;
    auto screens = UIManager::Instance();
    if (!screens || !storePurchaseUI) return;
    glm::vec2 at{0};
    if (auto rect = Owner().Get<platform::RectTransform>()) at = rect->WorldPosition();
    const StoreToolTipInfo& info = storePurchaseUI->toolTipInfo;
    screens->EnableToolTipScreen(at, info.toolTipName, info.toolTipDescription, info.toolTipSprite);
}

void StoreItemToolTipTrigger::TooltipClose() {
    if (!isShowingToolTtip) return;
    // Cleared before hiding, so a release followed by a disable closes the screen once.
    isShowingToolTtip = false;
    if (auto screens = UIManager::Instance()) screens->DisableToolTipScreen();
}

}  // namespace game
