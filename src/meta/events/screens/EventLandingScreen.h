#pragma once
// The landing page of the timed event: its title, description and type line, and the way into its rewards.

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Text.h"

namespace game {

class EventLandingScreen : public platform::Component {
public:
    // Wired by content.
    int currentEvent = 0;  // index into the event table
    platform::Ref<platform::Text> eventTitle;
    platform::Ref<platform::Text> eventDescription;
    platform::Ref<platform::Text> eventType;
    platform::Ref<platform::Text> timeRemaining;

    void OnStart() override;
    void EnterRewardScreen();

private:
    platform::Routine Build();
};

}  // namespace game
