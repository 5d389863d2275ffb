/*
 * Forwards a tile's purchase, with its own offer, to the shop screen.
 */
#include "meta/events/screens/EventsShopItem.h"

#include "meta/events/screens/EventsShopScreen.h"

namespace game {

void EventsShopItem::BoughtItem() {
    if (eventsShopScreen) eventsShopScreen->ProcessPurchase(shopReward);
}

}  // namespace game
