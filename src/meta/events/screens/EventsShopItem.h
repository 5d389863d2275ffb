#pragma once
// One offer tile of the event token shop: its reward icons, its price, "One Time" for an offer bought once per
// event, and the sold-out mark.

#include "meta/events/EventShopReward.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class EventsShopScreen;

class EventsShopItem : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> itemParent;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Object> extraInfoGroup;
    platform::Ref<platform::Text> extraInfoText;
    platform::Ref<platform::Object> boughtOutGroup;
    platform::Ref<platform::Text> tokenCost;
    platform::Ref<platform::Object> cashOutGreyBlock;

    EventShopReward shopReward;
    platform::Ref<EventsShopScreen> eventsShopScreen;

    void BoughtItem();
};

}  // namespace game
