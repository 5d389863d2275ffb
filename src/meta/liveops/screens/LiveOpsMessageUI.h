#pragma once
// One message slot of the mailbox: its title, age and body, an unread mark while it is new, and a grey cover once
// it is done. A tap opens it on the reading page.

#include "meta/liveops/LiveOpsMessage.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace game {

class LiveOpsMessageUI : public platform::Component {
public:
    // Wired by content.
    platform::Ref<platform::Object> notification;  // the unread mark
    platform::Ref<platform::Object> greyPlate;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Text> ageText;
    platform::Ref<platform::Text> descriptionText;

    LiveOpsMessage messageInfo;

    void Initialize(const LiveOpsMessage& message, bool greyedOut);
    void GreyOut();
    void OpenDetails();
};

}  // namespace game
