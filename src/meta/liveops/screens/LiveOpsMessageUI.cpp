/*
 * Fills one mailbox slot from a message and, when the slot is opened, hands that message and the
 * slot itself to the mailbox screen, so that closing the reading page can grey out or remove this
 * same slot.
 */
#include "meta/liveops/screens/LiveOpsMessageUI.h"

#include "meta/liveops/LiveOpsConfig.h"
#include "meta/liveops/screens/LiveOpsScreen.h"
#include "platform/core/Localisation.h"

namespace game {

void LiveOpsMessageUI::Initialize(const LiveOpsMessage& message, bool greyedOut) {
    // The slot keeps its own copy, because OpenDetails needs the message long after this call has
    // returned.
    messageInfo = message;
    if (titleText) titleText->SetValue(platform::Term(message.titleKey));
    if (ageText) ageText->SetValue(LiveOpsConfig::TimeText(message.startDate));
    if (descriptionText) descriptionText->SetValue(platform::Term(message.messageKey));
    if (greyedOut) GreyOut();
}

void LiveOpsMessageUI::GreyOut() {
    if (notification) notification->SetActive(false);
    if (greyPlate) greyPlate->SetActive(true);
}

void LiveOpsMessageUI::OpenDetails() {
    if (auto screen = LiveOpsScreen::Instance()) screen->OpenDetails(messageInfo, *this);
}

}  // namespace game
