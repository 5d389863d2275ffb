#pragma once
// The event token shop: tokens buy the event's offers (a one-time offer once per event) or are cashed out into
// gold at the event's rate. It is built anew each time it is shown, and after every purchase and cash-out, so
// that what the tiles allow always follows the balance.

#include "meta/events/TimedEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

class EventsShopScreen : public platform::Component {
public:
    // Wired by content.
    int currentEvent = 0;
    platform::Ref<platform::Text> eventTitle;
    platform::Ref<platform::Text> eventTokensAmount;
    platform::Ref<platform::Text> cashOutTokens;
    platform::Ref<platform::Text> cashOutGold;
    platform::Ref<platform::Button> cashOutButton;
    platform::Ref<platform::Object> cashOutGreyBlock;
    platform::Ref<platform::Object> gridLayout;
    const platform::Template* shopButtonPrefab = nullptr;

    TimedEvent currentEventConfig;

    void OnEnable() override;

    void ExitShop();
    void CashOutButtonPressed();
    /// Buys an offer; false, changing nothing, when the tokens fall short or a one-time offer was bought.
    bool ProcessPurchase(const EventShopReward& reward);
    void GenerateEventShop();
    void RefreshTokens();

private:
    platform::Routine Build();
};

}  // namespace game
