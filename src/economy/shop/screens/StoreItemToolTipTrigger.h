#pragma once
// The press-and-hold tooltip of a consumable tile: while the finger is down on the tile, the tooltip screen shows
// what the tile sells, next to it; lifting the finger, or the tile going away, hides it.

#include "platform/scene/Component.h"
#include "platform/ui/PointerEvents.h"

namespace game {

class StorePurchaseUI;

class StoreItemToolTipTrigger : public platform::Component,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler {
public:
    // Wired by content.
    platform::Ref<StorePurchaseUI> storePurchaseUI;
    bool isShowingToolTtip = false;

    void OnPointerDown(platform::PointerEventData&) override { TooltipOpen(); }
    void OnPointerUp(platform::PointerEventData&) override { TooltipClose(); }
    void OnDisable() override { TooltipClose(); }

    /// Opens the tooltip screen at this object's position with the tile's name, description and picture.
    void TooltipOpen();
    /// Hides the tooltip screen when this trigger opened it.
    void TooltipClose();
};

}  // namespace game
