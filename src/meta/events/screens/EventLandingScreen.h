#pragma once
// The landing page of the timed event: its title, description and type line, and the way into its rewards. The
// banner's pictures and the row of loot it shows are the page's own art, which the page never changes.

#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Image.h"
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
    // The banner, back to front, and the picture over the title; left as made.
    platform::Ref<platform::Image> bannerBackGroundImage;
    platform::Ref<platform::Image> bannerBackGroundImage2;
    platform::Ref<platform::Image> bannerForeGroundImage;
    platform::Ref<platform::Image> topAboveTitleImage;
    platform::Ref<platform::Object> lootItemParent;  // what the event pays, as art; left as made

    void OnStart() override;
    void EnterRewardScreen();

private:
    platform::Routine Build();
};

}  // namespace game
